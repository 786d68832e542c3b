/*
 * Grants a currency reward by looking up the wallet controller once, at construction, and passing
 * it the key and amount held in the reward's currency model.
 */
#include "game/features/rewards/controllers/CurrencyRewardController.h"

#include "game/core/player/controllers/PlayerCurrencyController.h"
#include "game/core/player/managers/PlayerManager.h"

namespace Rewards::Controllers {

CurrencyRewardController::CurrencyRewardController(Player::Managers::PlayerManager& playerManager) {
    playerManager.TryGetController(playerCurrencyController_);
}

bool CurrencyRewardController::TryApply(const Models::RewardModel& model) {
    const auto* currency = dynamic_cast<const Models::CurrencyRewardModel*>(&model);
    // The pointer cast gives null for another class, so a mismatch ends as a plain false and not
    // as an exception.
    if (currency == nullptr || playerCurrencyController_ == nullptr) {
        return false;
    }
    // TryAddCurrency needs somewhere to put a currency model; only its bool is used here.
    Player::Controllers::PlayerCurrencyController::CurrencyModelPtr result;
    return playerCurrencyController_->TryAddCurrency(currency->currencyModel->Key(),
                                                     currency->currencyModel->Value(), result);
}

bool CurrencyRewardController::CanApply(const Models::RewardModel& model) const {
    return playerCurrencyController_ != nullptr &&
           dynamic_cast<const Models::CurrencyRewardModel*>(&model) != nullptr;
}

}  // namespace Rewards::Controllers
