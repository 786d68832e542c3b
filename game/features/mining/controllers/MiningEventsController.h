#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "framework/core/loop/IExecutable.h"
#include "game/core/player/controllers/PlayerCurrencyController.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Types.h"

namespace Modules::Ads {
class AdsManager;
}
namespace Modules::Signals {
class SignalsManager;
}
namespace Modules::States {
class StatesManager;
}
namespace Player::Controllers {
class PlayerLevelController;
class PlayerNicknameController;
}  // namespace Player::Controllers
namespace Player::Managers {
class PlayerManager;
}
namespace HUD::Controllers {
class MiningStateController;
}

namespace Mining::Controllers {

class MiningWindowController;

// The player facade lacks one of the controllers the home screen follows: a
// broken set-up.
class MiningPlayerSetUpError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// Ties the home window to its state, the wallet, the level and the nickname.
// When the home state opens it shows the window, asks for the top banner and
// switches the character on; when it closes it undoes the three in the same
// order. Every wallet and level change is written into the window at once,
// shown or hidden; a submitted nickname becomes the player's.
class MiningEventsController final : public Platform::DI::IInitializable,
                                     public Platform::DI::IDisposable,
                                     public Modules::Loop::IExecutable {
public:
    using Interfaces = Platform::DI::Types<Platform::DI::IInitializable, Platform::DI::IDisposable,
                                           Modules::Loop::IExecutable>;
    using Dependencies =
        Platform::DI::Types<Modules::States::StatesManager&, Modules::Ads::AdsManager&,
                            Player::Managers::PlayerManager&, Modules::Signals::SignalsManager&,
                            MiningWindowController&, HUD::Controllers::MiningStateController&>;

    // Follows the home state's openings and closings from now on, for good, and
    // takes the wallet, the nickname and the level controllers from the player
    // facade. Throws MiningPlayerSetUpError when the facade lacks one of them.
    MiningEventsController(Modules::States::StatesManager& statesManager,
                           Modules::Ads::AdsManager& adsManager,
                           Player::Managers::PlayerManager& playerManager,
                           Modules::Signals::SignalsManager& signalsManager,
                           MiningWindowController& miningWindowController,
                           HUD::Controllers::MiningStateController& miningStateController);
    MiningEventsController(const MiningEventsController&) = delete;
    MiningEventsController& operator=(const MiningEventsController&) = delete;

    // Follows, in this order: the wallet's currency and resource changes, the
    // level's changes and progress, the window's submitted nicknames.
    void Initialize() override;
    // Paints every panel from the wallet, the level number and the level bar
    // (experience against the experience a level needs).
    void Execute() override;
    // Stops following what Initialize follows, in the same order.
    void Dispose() override;

private:
    void PlayerCurrencyController_OnCurrencyChanged(
        const Player::Controllers::PlayerCurrencyController::CurrencyModelPtr& model);
    void PlayerCurrencyController_OnResourceChanged(
        const Player::Controllers::PlayerCurrencyController::ResourceModelPtr& model);
    void PlayerLevelController_OnLevelChanged(int level);
    void PlayerLevelController_OnProgressChanged(float current, float max);
    void Window_OnNicknameSubmitted(const std::string& nickname);
    // The home state's events.
    void HudStateController_OnOpened();
    void HudStateController_OnClosed();

    Modules::Signals::SignalsManager& signalsManager;
    Modules::Ads::AdsManager& adsManager;
    MiningWindowController& miningWindowController;
    Player::Controllers::PlayerCurrencyController* playerCurrencyController = nullptr;
    Player::Controllers::PlayerLevelController* playerLevelController = nullptr;
    Player::Controllers::PlayerNicknameController* playerNicknameController = nullptr;

    HUD::Controllers::MiningStateController& miningStateController_;
    // The home state's events, for this controller's life.
    Platform::Connection stateOpened_;
    Platform::Connection stateClosed_;
    // The wallet's, the level's and the window's events, from Initialize to Dispose.
    std::vector<Platform::Connection> subscriptions_;
};

}  // namespace Mining::Controllers
