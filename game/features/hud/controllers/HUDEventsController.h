#pragma once

#include <cstdint>
#include <vector>

#include "framework/services/ads/AdsManager.h"
#include "framework/ui/states/StatesManager.h"
#include "game/features/hud/controllers/HUDStateController.h"
#include "game/features/hud/controllers/HUDWindowController.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Types.h"

namespace HUD::Controllers {

// One navigation target of the HUD bar.
struct HUDNavigation;

// Turns the HUD's state and window events into navigation: a toggle turned on
// opens its screen (closing the one shown and stacking the new one), then the
// HUD again over it with that screen's header. Taps on the roulette, store,
// home and tasks toggles are counted for the run, and every sixth requests an
// interstitial before the screen changes; the settings toggle is not counted.
//
// Whenever the HUD opens, the toggle of the screen shown is the one that is on.
// The header takes its text and visibility from the HUDArguments the HUD opened
// (or returned) with; plain arguments leave it as it is. A return to a screen
// below every opening with HUDArguments shows the header as the window was made.
// A toggle whose screen is not in the game opens nothing.
class HUDEventsController final : public Platform::DI::IInitializable, public Platform::DI::IDisposable {
public:
    using Interfaces = Platform::DI::Types<Platform::DI::IInitializable, Platform::DI::IDisposable>;
    using Dependencies = Platform::DI::Types<Modules::States::StatesManager&, Modules::Ads::AdsManager&,
                                             HUDStateController&, HUDWindowController&>;

    HUDEventsController(Modules::States::StatesManager& statesManager, Modules::Ads::AdsManager& adsManager,
                        HUDStateController& hudStateController, HUDWindowController& hudWindowController);

    // Subscribes to the state's opened and closed events, then to the window's
    // settings, roulette, store, home and tasks events (none without a window);
    // hands the window's header as made to the state as its base arguments.
    void Initialize() override;
    // Removes the same subscriptions.
    void Dispose() override;

private:
    void TryShowInterstitial();
    void Navigate(const HUDNavigation& navigation);
    // The navigation target that is the top of `layer`'s stack; null when none is.
    const HUDNavigation* ShownNavigation(int layer) const;
    void ShowToggleOfShownScreen(int layer);

    void HudStateController_OnOpened();
    void HudStateController_OnClosed();
    void Window_OnSettingsButtonClicked();
    void Window_OnRouletteButtonClicked();
    void Window_OnStoreButtonClicked();
    void Window_OnMiningButtonClicked();
    void Window_OnTasksButtonClicked();

    Modules::States::StatesManager& statesManager_;
    Modules::Ads::AdsManager& adsManager_;
    HUDStateController& hudStateController_;
    HUDWindowController& hudWindowController_;
    // Counted navigation taps of this run; never saved.
    std::int32_t clicksCount_ = 0;

    // The state's and the window's events, in subscription order.
    std::vector<Platform::Connection> subscriptions_;
};

}  // namespace HUD::Controllers
