#pragma once

#include <cstdint>
#include <tuple>

#include "game/core/game/time/FileTime.h"
#include "platform/serialization/Field.h"

namespace Game::Data {

// The game's own saved record: when the game was last left, as a file time in UTC.
// Stored as {"lastExit"}.
struct GameData {
    std::int64_t lastExit;

    // A record whose last exit is now.
    GameData() : lastExit(Time::FileTime::FromUtc(Time::FileTime::UtcNow())) {}
    explicit GameData(std::int64_t exitTime) : lastExit(exitTime) {}

    friend bool operator==(const GameData&, const GameData&) = default;

    static constexpr auto Fields() {
        using Platform::Serialization::Field;
        return std::tuple{Field{"lastExit", &GameData::lastExit}};
    }
};

}  // namespace Game::Data
