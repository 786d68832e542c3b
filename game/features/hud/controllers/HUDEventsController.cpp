/*
 * Turns clicks on the HUD's buttons into screen openings, and keeps the header and the toggles in
 * step with the screen shown. A click picks one row of a fixed table; Navigate may show an ad,
 * then opens the row's state with the header it asks for. When the HUD state reports that it
 * opened, the header is set from its arguments and the toggle is found by looking the top of the
 * state stack up in the same table. The rows thus serve both directions, from button to screen and
 * from screen to toggle.
 */
#include "game/features/hud/controllers/HUDEventsController.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/ui/states/StateArguments.h"
#include "framework/ui/states/StateOptions.h"
#include "game/features/hud/models/HUDArguments.h"
#include "game/features/hud/windows/HUDToggle.h"

namespace HUD::Controllers {

// One destination: the key of the state to open, whether its clicks count towards an ad, the
// header it wants and the toggle that stands for it. The text is held as a view and a pointer so
// that rows can be constexpr; both must point to storage that outlives the row, as string literals
// do.
struct HUDNavigation {
    std::string_view targetKey;
    bool counted;
    bool isHeaderActive;
    const char* displayName;  // null: the header has no text
    Windows::HUDToggle toggle;

    std::optional<std::string> DisplayName() const {
        // Null is tested first because making a std::string from a null pointer is undefined.
        return displayName == nullptr ? std::nullopt : std::optional<std::string>(displayName);
    }
};

namespace {

using Modules::States::StateArguments;
using Modules::States::StateOptions;
using Windows::HUDToggle;

constexpr std::int32_t CLICKS_PER_INTERSTITIAL = 6;

constexpr HUDNavigation ROULETTE{"RouletteStateController", true, true, "Roulette", HUDToggle::Roulette};
constexpr HUDNavigation STORE{"StoreStateController", true, true, "Store", HUDToggle::Store};
constexpr HUDNavigation MINING{"MiningStateController", true, true, "Home", HUDToggle::Mining};
// Opens with the header switched off, hence no text for it.
constexpr HUDNavigation TASKS{"TasksStateController", true, false, nullptr, HUDToggle::Tasks};
// The only row left out of the ad count: after five counted clicks, a press on settings leaves the
// count at 5 and the next counted one brings the ad.
constexpr HUDNavigation SETTINGS{"SettingsStateController", false, true, "Settings", HUDToggle::Settings};

// ShownNavigation searches this list, so a new row must be added here as well; otherwise its
// screen could open but no toggle would be found for it.
constexpr std::array<const HUDNavigation*, 5> NAVIGATIONS{&ROULETTE, &STORE, &MINING, &TASKS, &SETTINGS};

}  // namespace

HUDEventsController::HUDEventsController(Modules::States::StatesManager& statesManager,
                                         Modules::Ads::AdsManager& adsManager,
                                         HUDStateController& hudStateController,
                                         HUDWindowController& hudWindowController)
    : statesManager_(statesManager),
      adsManager_(adsManager),
      hudStateController_(hudStateController),
      hudWindowController_(hudWindowController) {}

void HUDEventsController::Initialize() {
    // The callbacks capture `this`, so the subscriptions must be cleared in Dispose before this
    // object goes away.
    subscriptions_.push_back(
        hudStateController_.OnOpened().Connect([this] { HudStateController_OnOpened(); }));
    subscriptions_.push_back(
        hudStateController_.OnClosed().Connect([this] { HudStateController_OnClosed(); }));
    Windows::HUDWindow* window = hudWindowController_.Window();
    // Without a window the two state subscriptions above stay in place, while the base header and
    // the button subscriptions are skipped.
    if (window == nullptr) {
        return;
    }
    // The header as the window was made: what the HUD shows again when the player
    // goes back to a screen below every opening with HUDArguments.
    hudStateController_.SetBaseArguments(std::make_shared<Models::HUDArguments>(
        window->HeaderObject() != nullptr && window->HeaderObject()->activeSelf(),
        window->HeaderLabel() != nullptr ? std::optional<std::string>(window->HeaderLabel()->text())
                                         : std::nullopt));
    subscriptions_.push_back(
        window->OnSettingsButtonClicked().Connect([this] { Window_OnSettingsButtonClicked(); }));
    subscriptions_.push_back(
        window->OnRouletteButtonClicked().Connect([this] { Window_OnRouletteButtonClicked(); }));
    subscriptions_.push_back(
        window->OnStoreButtonClicked().Connect([this] { Window_OnStoreButtonClicked(); }));
    subscriptions_.push_back(
        window->OnMiningButtonClicked().Connect([this] { Window_OnMiningButtonClicked(); }));
    subscriptions_.push_back(
        window->OnTasksButtonClicked().Connect([this] { Window_OnTasksButtonClicked(); }));
}

void HUDEventsController::Dispose() {
    subscriptions_.clear();
}

void HUDEventsController::TryShowInterstitial() {
    ++clicksCount_;
    // The count is raised before the test, so clicks 6, 12 and 18 show an ad; testing first would
    // show one on the very first click, at 0.
    if (clicksCount_ % CLICKS_PER_INTERSTITIAL == 0) {
        adsManager_.ShowInterstitial();
    }
}

void HUDEventsController::Navigate(const HUDNavigation& navigation) {
    // Counted before the target is looked up, so a press whose screen does not exist still moves
    // the count on.
    if (navigation.counted) {
        TryShowInterstitial();
    }
    const std::string targetKey(navigation.targetKey);
    if (statesManager_.Find(targetKey) == nullptr) {
        // The screen is not part of the game: nothing opens, and the toggle just
        // turned on gives way to the one of the screen still shown.
        ShowToggleOfShownScreen(0);
        return;
    }
    statesManager_.Open(StateArguments(targetKey, StateOptions::ClosePreviousAndAddToStack, 0))
        .Open(Models::HUDArguments(navigation.isHeaderActive, navigation.DisplayName()));
}

// Finds the table row of the state on top of the layer's stack. Gives null for an empty stack, for
// a top state without a key and for a key outside the table, such as a screen that no HUD button
// opens.
const HUDNavigation* HUDEventsController::ShownNavigation(int layer) const {
    const auto stack = statesManager_.Stack(layer);
    if (stack.empty()) {
        return nullptr;
    }
    const auto key = Modules::States::GetKey(*stack.back());
    if (!key) {
        return nullptr;
    }
    for (const HUDNavigation* navigation : NAVIGATIONS) {
        if (navigation->targetKey == *key) {
            return navigation;
        }
    }
    return nullptr;
}

void HUDEventsController::ShowToggleOfShownScreen(int layer) {
    Windows::HUDWindow* window = hudWindowController_.Window();
    const HUDNavigation* shown = ShownNavigation(layer);
    // With no window or no matching row the toggles stay as they are.
    if (window != nullptr && shown != nullptr) {
        window->ShowToggleOn(shown->toggle);
    }
}

void HUDEventsController::HudStateController_OnOpened() {
    hudWindowController_.Open();
    Windows::HUDWindow* window = hudWindowController_.Window();
    if (window == nullptr) {
        return;
    }
    // The arguments may be null: the layer then falls back to 0, and the cast below yields null
    // too, so the header is left alone.
    const auto arguments = hudStateController_.Arguments();
    const int layer = arguments ? arguments->layer : 0;
    // Plain arguments leave the header as it is.
    if (const auto hudArguments = std::dynamic_pointer_cast<Models::HUDArguments>(arguments)) {
        window->SetHeaderText(hudArguments->displayName);
        window->EnableHeader(hudArguments->isHeaderActive);
    }
    // The toggle follows the stack and not the last click, so it is also right when a screen comes
    // back: with MiningStateController on top again, the Mining toggle is turned on whichever
    // button was pressed before.
    ShowToggleOfShownScreen(layer);
}

void HUDEventsController::HudStateController_OnClosed() {
    hudWindowController_.Close();
}

void HUDEventsController::Window_OnSettingsButtonClicked() {
    Navigate(SETTINGS);
}

void HUDEventsController::Window_OnRouletteButtonClicked() {
    Navigate(ROULETTE);
}

void HUDEventsController::Window_OnStoreButtonClicked() {
    Navigate(STORE);
}

void HUDEventsController::Window_OnMiningButtonClicked() {
    Navigate(MINING);
}

void HUDEventsController::Window_OnTasksButtonClicked() {
    Navigate(TASKS);
}

}  // namespace HUD::Controllers
