/*
 * Passes the modification inside a reward to the modifications manager, whose answer becomes the
 * result.
 */
#include "game/features/rewards/controllers/ModificationRewardController.h"

#include "game/core/modifications/ModificationsManager.h"

namespace Rewards::Controllers {

bool ModificationRewardController::TryApply(const Models::RewardModel& model) {
    const auto* modification = dynamic_cast<const Models::ModificationRewardModel*>(&model);
    // The order matters: the second test reads through the cast pointer, which is null for another
    // class. Both must pass before the dereference below.
    if (modification == nullptr || modification->modificationModel == nullptr) {
        return false;
    }
    return modificationsManager_.TryApply(*modification->modificationModel);
}

bool ModificationRewardController::CanApply(const Models::RewardModel& model) const {
    const auto* modification = dynamic_cast<const Models::ModificationRewardModel*>(&model);
    return modification != nullptr && modification->modificationModel != nullptr;
}

}  // namespace Rewards::Controllers
