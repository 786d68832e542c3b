#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "game/core/items/CurrencyData.h"
#include "game/core/items/ResourceData.h"
#include "platform/serialization/Field.h"

namespace Player::Data {

// The player's saved profile. Stored as
// {"nickname", "level", "currencies": [CurrencyData...], "resources": [ResourceData...]}.
struct PlayerData {
    std::string nickname;
    std::int32_t level = 0;
    std::vector<Items::Currency::Data::CurrencyData> currencies;
    std::vector<Items::Currency::Data::ResourceData> resources;

    // The same nickname and balances in lists of their own, at level 0: the record a
    // new player starts from, whatever level this one has reached.
    PlayerData Copy() const {
        PlayerData copy;
        copy.nickname = nickname;
        copy.currencies = currencies;
        copy.resources = resources;
        return copy;
    }

    friend bool operator==(const PlayerData&, const PlayerData&) = default;

    static constexpr auto Fields() {
        using Platform::Serialization::Field;
        return std::tuple{Field{"nickname", &PlayerData::nickname}, Field{"level", &PlayerData::level},
                          Field{"currencies", &PlayerData::currencies},
                          Field{"resources", &PlayerData::resources}};
    }
};

}  // namespace Player::Data
