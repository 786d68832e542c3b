#pragma once

#include "game/features/rewards/attributes/RewardAttribute.h"
#include "game/features/rewards/controllers/RewardController.h"
#include "game/features/rewards/models/ModificationRewardModel.h"
#include "platform/di/Types.h"

namespace Modifications::Managers {
class ModificationsManager;
}

namespace Rewards::Controllers {

// Grants modification rewards through the modifications manager.
class ModificationRewardController : public RewardController {
public:
    using Dependencies = Platform::DI::Types<Modifications::Managers::ModificationsManager&>;

    static inline const Attributes::RewardAttribute reward{typeid(Models::ModificationRewardModel)};

    explicit ModificationRewardController(Modifications::Managers::ModificationsManager& modificationsManager)
        : modificationsManager_(modificationsManager) {}

    // The modifications manager's result; false for another kind of model.
    bool TryApply(const Models::RewardModel& model) override;
    // True for a modification reward.
    bool CanApply(const Models::RewardModel& model) const override;

    const Attributes::RewardAttribute* Attribute() const override { return &reward; }

private:
    Modifications::Managers::ModificationsManager& modificationsManager_;
};

}  // namespace Rewards::Controllers
