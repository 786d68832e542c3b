#pragma once

#include <memory>

#include "framework/core/architecture/Controller.h"
#include "game/features/roulette/models/RouletteCurrencyItemModel.h"
#include "platform/core/Event.h"
#include "platform/di/Types.h"
#include "platform/engine/Handle.h"

namespace Player::Controllers {
class PlayerCurrencyController;
}
namespace Player::Managers {
class PlayerManager;
}
namespace Roulette::View {
class CurrencyRouletteView;
}

namespace Roulette::Controllers {

// One entry of the wheel's currency strip: the wallet's amount of one currency,
// kept up to date while the controller lives.
class RouletteCurrencyItemController final : public Modules::Architecture::Controllers::Controller<
                                                 std::shared_ptr<const Models::RouletteCurrencyItemModel>,
                                                 Platform::Handle<View::CurrencyRouletteView>> {
public:
    using Dependencies = Platform::DI::Types<Player::Managers::PlayerManager&,
                                             std::shared_ptr<const Models::RouletteCurrencyItemModel>,
                                             View::CurrencyRouletteView&>;

    // Takes the wallet from the player facade and follows its currency changes.
    RouletteCurrencyItemController(Player::Managers::PlayerManager& playerManager,
                                   std::shared_ptr<const Models::RouletteCurrencyItemModel> model,
                                   View::CurrencyRouletteView& view);
    RouletteCurrencyItemController(const RouletteCurrencyItemController&) = delete;
    RouletteCurrencyItemController& operator=(const RouletteCurrencyItemController&) = delete;

    // Shows the model's currency icon and amount.
    void Execute();

private:
    // A change of this entry's currency is shown; other currencies are ignored.
    void PlayerCurrencyController_OnCurrencyChanged(
        const std::shared_ptr<Items::Currency::Models::CurrencyModel>& changed);

    Player::Controllers::PlayerCurrencyController* playerCurrencyController_ = nullptr;
    Platform::Connection currencyChangedHandler_;
};

}  // namespace Roulette::Controllers
