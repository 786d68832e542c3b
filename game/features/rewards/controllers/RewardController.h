#pragma once

#include "game/features/rewards/attributes/RewardAttribute.h"
#include "game/features/rewards/models/RewardModel.h"

namespace Rewards::Controllers {

// Applies the reward models of one class.
class RewardController {
public:
    virtual ~RewardController() = default;

    // Applies `model`; true when it was applied. A model of another class gives false.
    virtual bool TryApply(const Models::RewardModel& model) = 0;

    // Whether TryApply would apply `model` now, changing nothing: a purchase asks
    // before it takes the price. A model of another class gives false.
    virtual bool CanApply(const Models::RewardModel& model) const = 0;

    // The marker of the controller's class, naming the model class it applies; null for
    // a class without one, which is never chosen.
    virtual const Attributes::RewardAttribute* Attribute() const { return nullptr; }

protected:
    RewardController() = default;
    RewardController(const RewardController&) = default;
    RewardController& operator=(const RewardController&) = default;
};

}  // namespace Rewards::Controllers
