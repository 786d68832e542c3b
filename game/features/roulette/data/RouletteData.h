#pragma once

#include <cstdint>
#include <tuple>

#include "platform/serialization/Field.h"

namespace Roulette::Data {

// The prize wheel's saved record: the completed spins over all runs. Stored as
// {"spinCount"}.
struct RouletteData {
    std::int32_t spinCount = 0;

    friend bool operator==(const RouletteData&, const RouletteData&) = default;

    static constexpr auto Fields() {
        using Platform::Serialization::Field;
        return std::tuple{Field{"spinCount", &RouletteData::spinCount}};
    }
};

}  // namespace Roulette::Data
