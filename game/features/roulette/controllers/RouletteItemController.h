#pragma once

#include <memory>

#include "framework/core/architecture/Controller.h"
#include "game/features/roulette/models/RouletteItemModel.h"
#include "platform/di/Types.h"
#include "platform/engine/Handle.h"

namespace Player::Controllers {
class PlayerCurrencyController;
}
namespace Player::Managers {
class PlayerManager;
}
namespace Roulette::View {
class RouletteItemView;
}

namespace Roulette::Controllers {

class RouletteWindowController;

// One slot of the wheel: shows its prize and pays it into the wallet when won. The
// items controller replaces the model after every spin.
class RouletteItemController final
    : public Modules::Architecture::Controllers::Controller<std::shared_ptr<const Models::RouletteItemModel>,
                                                            Platform::Handle<View::RouletteItemView>> {
public:
    using Dependencies =
        Platform::DI::Types<Player::Managers::PlayerManager&, RouletteWindowController&,
                            std::shared_ptr<const Models::RouletteItemModel>, View::RouletteItemView&>;

    // Takes the wallet from the player facade (none when it holds no wallet).
    RouletteItemController(Player::Managers::PlayerManager& playerManager,
                           RouletteWindowController& rouletteWindowController,
                           std::shared_ptr<const Models::RouletteItemModel> model,
                           View::RouletteItemView& view);

    // Shows the prize on the slot: the amount in the general format and the
    // currency's icon; a slot without a prize shows no text and no icon.
    void Execute();
    // Adds the prize to the wallet; nothing for a slot without a prize.
    void Select();

private:
    Player::Controllers::PlayerCurrencyController* playerCurrencyController_ = nullptr;
};

}  // namespace Roulette::Controllers
