#pragma once

#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Types.h"

namespace Modules::Ads {
class AdsManager;
}
namespace Player::Managers {
class PlayerManager;
}

namespace Store::Controllers {

class StoreStateController;
class StoreWindowController;

// Ties the store window and the top banner to the store's state: when the state
// opens, the banner is asked for and then the window shown; when it closes, the
// banner is taken off and then the window hidden.
class StoreEventsController final : public Platform::DI::IInitializable, public Platform::DI::IDisposable {
public:
    using Interfaces = Platform::DI::Types<Platform::DI::IInitializable, Platform::DI::IDisposable>;
    using Dependencies = Platform::DI::Types<Player::Managers::PlayerManager&, Modules::Ads::AdsManager&,
                                             StoreStateController&, StoreWindowController&>;

    // The player facade is not used: the store's purchases take the wallet per card.
    StoreEventsController(Player::Managers::PlayerManager& playerManager,
                          Modules::Ads::AdsManager& adsManager, StoreStateController& storeStateController,
                          StoreWindowController& storeWindowController);

    // Follows the state's openings and closings.
    void Initialize() override;
    // Stops following them.
    void Dispose() override;

private:
    void StoreStateController_OnOpened();
    void StoreStateController_OnClosed();

    Modules::Ads::AdsManager& adsManager_;
    StoreStateController& storeStateController_;
    StoreWindowController& storeWindowController_;
    Platform::Connection openedSubscription_;
    Platform::Connection closedSubscription_;
};

}  // namespace Store::Controllers
