#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/core/architecture/IPublishable.h"
#include "framework/core/common/Key.h"
#include "game/features/roulette/models/RouletteItemModel.h"
#include "game/features/roulette/models/RouletteRandom.h"
#include "platform/di/Types.h"

namespace Items::Currency::Factories {
class CurrencyFactory;
}
namespace Modules::DI {
class DIManager;
}
namespace Player::Managers {
class PlayerManager;
}

namespace Roulette::Controllers {

class RouletteCurrencyItemController;
class RouletteItemController;
class RouletteRemoteController;
class RouletteWindowController;

// Builds the wheel's slots and deals their prizes. A prize is an amount of one
// currency: the currency drawn among the record's available currencies that have a
// currency configuration (the others are never drawn), the range drawn on its own
// among the record's ranges, the amount drawn within it and truncated toward zero.
// When no available currency has a configuration, every slot is left without a
// prize: it shows nothing and awards nothing.
//
// A wheel whose set-up is broken (see SetUpProblem) gets no slots, and GetRandomIndex
// gives -1, so nothing reads a slot that is not there.
class RouletteItemsController final : public Modules::Architecture::Managers::IPublishable {
public:
    using Interfaces = Platform::DI::Types<Modules::Architecture::Managers::IPublishable>;
    using Dependencies = Platform::DI::Types<RouletteWindowController&, const RouletteRemoteController&,
                                             const Items::Currency::Factories::CurrencyFactory&,
                                             Modules::DI::DIManager&, Player::Managers::PlayerManager&>;

    RouletteItemsController(RouletteWindowController& rouletteWindowController,
                            const RouletteRemoteController& rouletteRemoteController,
                            const Items::Currency::Factories::CurrencyFactory& currencyFactory,
                            Modules::DI::DIManager& diManager,
                            Player::Managers::PlayerManager& playerManager);
    ~RouletteItemsController() override;

    // What keeps the wheel from spinning, in one sentence; empty when nothing does:
    // no remote record, no available currency, no prize range, a range that is not
    // finite or whose min is above its max, no window or a window without slots.
    std::string SetUpProblem() const;

    // Once (until isInitialized is set): one slot controller per slot view of the
    // window, in slot order, each with a new prize, shown at once. Reports the
    // available currencies without a configuration in one error line. Nothing for a
    // broken set-up.
    void CreateRouletteItems();
    // Draws the slot of a spin, every slot equally likely, and keeps it as the
    // selected one; -1 when there are no slots.
    int GetRandomIndex();
    // A new prize for every slot, in slot order, each shown at once.
    void Reinitialize();
    // The slot of the latest GetRandomIndex; null when there are no slots.
    RouletteItemController* SelectedController() const;

    // The currency strip (the game builds none): once, one strip view per available
    // currency that the wallet can model, in record order.
    void CreateCurrencyItems();
    // The first strip controller of `currencyKey`.
    bool TryGetCurrencyRouletteController(Modules::Common::Key currencyKey,
                                          RouletteCurrencyItemController*& controller) const;

    // The slot controllers, in slot order.
    const std::vector<RouletteItemController*>& Controllers() const { return controllers_; }
    // Replaces where the draws come from (the engine's random source by default).
    void SetRandom(std::shared_ptr<Models::RouletteRandom> random);

    // Set once the slots were built, at the first opening of the screen.
    bool isInitialized = false;

private:
    std::shared_ptr<const Models::RouletteItemModel> CreateModel();
    // The available currencies that have a configuration, in record order.
    const std::vector<Modules::Common::Key>& DrawableKeys();

    RouletteWindowController& rouletteWindowController_;
    const RouletteRemoteController& rouletteRemoteController_;
    const Items::Currency::Factories::CurrencyFactory& currencyFactory_;
    Modules::DI::DIManager& diManager_;
    Player::Managers::PlayerManager& playerManager_;
    std::shared_ptr<Models::RouletteRandom> random_;
    std::vector<RouletteItemController*> controllers_;
    std::vector<RouletteCurrencyItemController*> currencyControllers_;
    int selectedIndex_ = -1;
    bool keysChecked_ = false;
    std::vector<Modules::Common::Key> drawableKeys_;
};

}  // namespace Roulette::Controllers
