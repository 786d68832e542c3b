/*
 * Puts one slot's prize on its view and adds it to the wallet on request. Both methods read Model
 * at the time of the call, so whoever swaps the model must call Execute again to refresh the view,
 * and must call Select before the swap to pay the prize that was shown.
 */
#include "game/features/roulette/controllers/RouletteItemController.h"

#include <string>
#include <utility>

#include "game/core/player/controllers/PlayerCurrencyController.h"
#include "game/core/player/managers/PlayerManager.h"
#include "game/features/mining/view/AmountTexts.h"
#include "game/features/roulette/view/RouletteItemView.h"

namespace Roulette::Controllers {

RouletteItemController::RouletteItemController(Player::Managers::PlayerManager& playerManager,
                                               RouletteWindowController& /*rouletteWindowController*/,
                                               std::shared_ptr<const Models::RouletteItemModel> model,
                                               View::RouletteItemView& view)
    : Controller(std::move(model), view.GetHandle<View::RouletteItemView>()) {
    playerManager.TryGetController(playerCurrencyController_);
}

void RouletteItemController::Execute() {
    View::RouletteItemView* view = Presenter().Get();
    if (view == nullptr) {
        return;
    }
    // The conditional yields a temporary shared_ptr that the reference keeps alive, so the prize
    // lasts to the end of the method.
    const auto& currency = Model != nullptr ? Model->currencyModel : nullptr;
    if (currency == nullptr) {
        // Clears what an earlier prize left on the view.
        view->SetText(std::string{});
        view->SetImage(std::string{});
        return;
    }
    view->SetText(Mining::View::AmountTexts::General(currency->Value()));
    view->SetImage(currency->config.icon);
}

void RouletteItemController::Select() {
    const auto& currency = Model != nullptr ? Model->currencyModel : nullptr;
    if (currency == nullptr || playerCurrencyController_ == nullptr) {
        return;
    }
    Player::Controllers::PlayerCurrencyController::CurrencyModelPtr result;
    // Nothing marks the prize as paid: two calls with an amount of 50 request 100 in total.
    playerCurrencyController_->TryAddCurrency(currency->Key(), currency->Value(), result);
}

}  // namespace Roulette::Controllers
