#pragma once

#include <memory>

#include "game/core/items/CurrencyModel.h"

namespace Gameplay {

// The outcome of a tap for one currency: after a granted currency, the wallet's
// changed model and success true; once per tap that could not be paid, no
// model and success false. The sender fills the fields.
struct CurrencySignal {
    std::shared_ptr<Items::Currency::Models::CurrencyModel> model;
    bool success = false;
};

}  // namespace Gameplay
