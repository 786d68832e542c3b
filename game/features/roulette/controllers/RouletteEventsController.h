#pragma once

#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Types.h"

namespace Modules::Ads {
class AdsManager;
}

namespace Roulette::Controllers {

class RouletteItemsController;
class RouletteStateController;
class RouletteWindowController;

// Ties the prize wheel's window to its state. When the state opens: the top banner,
// the window, and (the first time) the slots; when it closes: the banner hidden,
// then the window. A spin in progress goes on while the window is hidden.
class RouletteEventsController final : public Platform::DI::IInitializable, public Platform::DI::IDisposable {
public:
    using Interfaces = Platform::DI::Types<Platform::DI::IInitializable, Platform::DI::IDisposable>;
    using Dependencies = Platform::DI::Types<Modules::Ads::AdsManager&, RouletteStateController&,
                                             RouletteWindowController&, RouletteItemsController&>;

    RouletteEventsController(Modules::Ads::AdsManager& adsManager,
                             RouletteStateController& rouletteStateController,
                             RouletteWindowController& rouletteWindowController,
                             RouletteItemsController& rouletteItemsController);
    RouletteEventsController(const RouletteEventsController&) = delete;
    RouletteEventsController& operator=(const RouletteEventsController&) = delete;

    // Follows the state's openings and closings (again after a Dispose).
    void Initialize() override;
    // Stops following them.
    void Dispose() override;

private:
    void RouletteStateController_OnOpened();
    void RouletteStateController_OnClosed();

    Modules::Ads::AdsManager& adsManager_;
    RouletteStateController& rouletteStateController_;
    RouletteWindowController& rouletteWindowController_;
    RouletteItemsController& rouletteItemsController_;
    Platform::Connection openedHandler_;
    Platform::Connection closedHandler_;
};

}  // namespace Roulette::Controllers
