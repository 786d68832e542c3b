#pragma once

#include <span>

#include "game/core/items/CurrencyData.h"

namespace Modifications::Signals {

// A boost was applied. `currencyData` views the boost's own configured amounts.
struct BoostSignal {
    std::span<const Items::Currency::Data::CurrencyData> currencyData;
};

}  // namespace Modifications::Signals
