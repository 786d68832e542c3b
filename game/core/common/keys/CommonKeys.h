#pragma once

#include <cstdint>

#include "framework/core/common/Key.h"

namespace Common::Keys {

// The key groups of the economy and its well-known keys.
class CommonKeys final {
public:
    CommonKeys() = delete;

    // The key group of currencies (plain amounts).
    static constexpr std::int32_t CURRENCY_KEYS_ID = 0;
    // The key group of resources (amounts with a cap).
    static constexpr std::int32_t RESOURCE_KEYS_ID = 1;

    static constexpr Modules::Common::Key CoinKey{CURRENCY_KEYS_ID, 0};
    static constexpr Modules::Common::Key ExperienceKey{CURRENCY_KEYS_ID, 1};
    static constexpr Modules::Common::Key EnergyKey{RESOURCE_KEYS_ID, 0};
};

}  // namespace Common::Keys
