/*
 * Turns the remote recipes into wallet calls. When the tick fires, Update passes the recipes to
 * Run one after another, so a recipe can spend what an earlier one has just produced. Each cost
 * paid and each gain added is a wallet change of its own, saved and announced separately.
 */
#include "game/core/player/controllers/PlayerMiningController.h"

#include "game/core/items/AmountExtensions.h"

namespace Player::Controllers {

using Items::Currency::AmountExtensions;

PlayerMiningController::PlayerMiningController(PlayerCurrencyController& playerCurrencyController,
                                               const PlayerRemoteController& playerRemoteController)
    : playerCurrencyController_(playerCurrencyController), playerRemoteController_(playerRemoteController) {}

void PlayerMiningController::Update(float /*deltaTime*/) {
    if (!tick_) {
        return;
    }
    const Configs::PlayerRemoteInfo* remoteInfo = playerRemoteController_.RemoteInfo();
    if (remoteInfo == nullptr) {
        return;
    }
    for (const Configs::PlayerMiningRemoteInfo& recipe : remoteInfo->miningRemoteInfos) {
        Run(recipe);
    }
}

void PlayerMiningController::Run(const Configs::PlayerMiningRemoteInfo& recipe) {
    bool currenciesPaid = true;
    for (const auto& cost : recipe.currenciesToRemove) {
        // With costs of 5 and 3 against balances of 10 and 1, the first balance drops to 5, the
        // second cost is refused and no gain is added.
        if (!playerCurrencyController_.TryRemoveCurrency(cost.key,
                                                         AmountExtensions::ToWholeCurrency(cost.value))) {
            currenciesPaid = false;
            break;
        }
    }
    // The resource costs are taken even when a currency cost was refused.
    for (const auto& cost : recipe.resourcesToRemove) {
        if (!playerCurrencyController_.TryRemoveResource(
                cost.key, AmountExtensions::ToWholeResource(cost.amount.value))) {
            // The remaining resource costs are not tried, and Update goes on with the next recipe.
            return;
        }
    }
    if (!currenciesPaid) {
        return;
    }
    for (const auto& gain : recipe.currenciesToAdd) {
        PlayerCurrencyController::CurrencyModelPtr model;
        // The result is ignored, so a gain refused for an unconfigured key does not hold back the
        // others.
        playerCurrencyController_.TryAddCurrency(gain.key, gain.value, model);
    }
    for (const auto& gain : recipe.resourcesToAdd) {
        PlayerCurrencyController::ResourceModelPtr model;
        // Only the configured value is used; the cap is the one the wallet holds, or
        // DEFAULT_RESOURCE_MAX for a new resource.
        playerCurrencyController_.TryAddResource(gain.key, gain.amount.value, model);
    }
}

}  // namespace Player::Controllers
