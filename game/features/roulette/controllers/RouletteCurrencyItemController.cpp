/*
 * Writes one currency's icon and amount into its strip view, when Execute is called and then on
 * the wallet's change event, which the constructor subscribes to. Both paths fetch the view
 * through its handle on every call and do nothing when it yields null. The model fixes which
 * currency the entry stands for; amounts after a change come from the event's own model.
 */
#include "game/features/roulette/controllers/RouletteCurrencyItemController.h"

#include <utility>

#include "game/core/player/controllers/PlayerCurrencyController.h"
#include "game/core/player/managers/PlayerManager.h"
#include "game/features/mining/view/AmountTexts.h"
#include "game/features/roulette/view/CurrencyRouletteView.h"

namespace Roulette::Controllers {

RouletteCurrencyItemController::RouletteCurrencyItemController(
    Player::Managers::PlayerManager& playerManager,
    std::shared_ptr<const Models::RouletteCurrencyItemModel> model, View::CurrencyRouletteView& view)
    : Controller(std::move(model), view.GetHandle<View::CurrencyRouletteView>()) {
    // Without a wallet there is no subscription, and the entry keeps what Execute showed.
    if (playerManager.TryGetController(playerCurrencyController_)) {
        currencyChangedHandler_ = playerCurrencyController_->OnCurrencyChanged().Connect(
            [this](const auto& changed) { PlayerCurrencyController_OnCurrencyChanged(changed); });
    }
}

void RouletteCurrencyItemController::Execute() {
    View::CurrencyRouletteView* view = Presenter().Get();
    if (view == nullptr || Model == nullptr || Model->currencyModel == nullptr) {
        return;
    }
    view->SetImage(Model->currencyModel->config.icon);
    view->SetText(Mining::View::AmountTexts::General(Model->currencyModel->Value()));
}

void RouletteCurrencyItemController::PlayerCurrencyController_OnCurrencyChanged(
    const std::shared_ptr<Items::Currency::Models::CurrencyModel>& changed) {
    View::CurrencyRouletteView* view = Presenter().Get();
    // Keys are compared, not pointers, so a change counts even when it arrives in another model
    // object.
    if (view == nullptr || changed == nullptr || Model == nullptr || Model->currencyModel == nullptr ||
        changed->Key() != Model->currencyModel->Key()) {
        return;
    }
    view->SetImage(changed->config.icon);
    view->SetText(Mining::View::AmountTexts::General(changed->Value()));
}

}  // namespace Roulette::Controllers
