#pragma once

#include <memory>

#include "game/core/items/ResourceModel.h"

namespace Gameplay {

// A resource granted by a tap: the wallet's changed model and success true. The
// sender fills the fields.
struct ResourceSignal {
    std::shared_ptr<Items::Currency::Models::ResourceModel> model;
    bool success = false;
};

}  // namespace Gameplay
