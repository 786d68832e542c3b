/*
 * Fills or enlarges a wallet resource according to the type in the reward's configured data, while
 * the key and the amount come from its resource model. TryApply and CanApply each switch over that
 * type, so a new type needs a branch in both; without one it ends in the final false.
 */
#include "game/features/rewards/controllers/ResourceRewardController.h"

#include "game/core/player/controllers/PlayerCurrencyController.h"
#include "game/core/player/managers/PlayerManager.h"

namespace Rewards::Controllers {

using Configs::ResourceRewardType;

ResourceRewardController::ResourceRewardController(Player::Managers::PlayerManager& playerManager) {
    playerManager.TryGetController(playerCurrencyController_);
}

bool ResourceRewardController::TryApply(const Models::RewardModel& model) {
    const auto* resource = dynamic_cast<const Models::ResourceRewardModel*>(&model);
    if (resource == nullptr || playerCurrencyController_ == nullptr) {
        return false;
    }
    const Modules::Common::Key key = resource->resourceModel->data.key;
    switch (resource->resourceRewardData.type) {
        case ResourceRewardType::Refill:
            return playerCurrencyController_->TryCeilResource(key);
        case ResourceRewardType::Expand: {
            Player::Controllers::PlayerCurrencyController::ResourceModelPtr result;
            // `max` is an increment, not the new cap: with a cap of 5 and a `max` of 2 the cap
            // becomes 7. The amount's `value` plays no part.
            return playerCurrencyController_->TryAddResourceMax(key, resource->resourceModel->data.amount.max,
                                                                result);
        }
        case ResourceRewardType::None:
            break;
    }
    return false;
}

bool ResourceRewardController::CanApply(const Models::RewardModel& model) const {
    const auto* resource = dynamic_cast<const Models::ResourceRewardModel*>(&model);
    if (resource == nullptr || playerCurrencyController_ == nullptr) {
        return false;
    }
    switch (resource->resourceRewardData.type) {
        case ResourceRewardType::Refill:
            // A refill needs a resource to fill, so the wallet is searched; an enlargement can
            // create it and needs no search.
            return HoldsResource(*resource);
        case ResourceRewardType::Expand:
            return true;
        case ResourceRewardType::None:
            break;
    }
    return false;
}

// Compares keys one by one. It uses the wallet pointer without a test, so a caller must rule out
// null first, as CanApply does.
bool ResourceRewardController::HoldsResource(const Models::ResourceRewardModel& model) const {
    for (const auto& held : playerCurrencyController_->Resources()) {
        if (held->data.key == model.resourceModel->data.key) {
            return true;
        }
    }
    return false;
}

}  // namespace Rewards::Controllers
