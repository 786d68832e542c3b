/*
 * Routes a reward model to the controller marked for its class and returns that controller's
 * answer. Asking and applying use the same lookup, so both reach the same controller.
 */
#include "game/features/rewards/managers/RewardsManager.h"

#include <typeinfo>

namespace Rewards::Managers {

bool RewardsManager::TryApply(const Models::RewardModel& rewardModel) const {
    Controllers::RewardController* controller = FindController(rewardModel);
    return controller != nullptr && controller->TryApply(rewardModel);
}

bool RewardsManager::CanApply(const Models::RewardModel& rewardModel) const {
    const Controllers::RewardController* controller = FindController(rewardModel);
    return controller != nullptr && controller->CanApply(rewardModel);
}

Controllers::RewardController* RewardsManager::FindController(const Models::RewardModel& rewardModel) const {
    for (Controllers::RewardController* controller : controllers_) {
        const Attributes::RewardAttribute* attribute = controller->Attribute();
        // typeid on the reference gives the object's actual class, so a CurrencyRewardModel passed
        // as a RewardModel matches the currency controller's marker.
        if (attribute != nullptr && attribute->ModelType() == typeid(rewardModel)) {
            return controller;
        }
    }
    return nullptr;
}

}  // namespace Rewards::Managers
