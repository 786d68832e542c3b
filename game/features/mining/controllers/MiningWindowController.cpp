/*
 * Looks up the home window once, opens and closes it on request and, between the two, turns clicks
 * on its settings button into state changes. The window is reached through a handle, so opening or
 * closing it after its destruction does nothing.
 */
#include "game/features/mining/controllers/MiningWindowController.h"

#include "framework/ui/states/StateArguments.h"
#include "framework/ui/states/StateOptions.h"
#include "framework/ui/states/StatesManager.h"
#include "framework/ui/windows/WindowArguments.h"
#include "framework/ui/windows/WindowsManager.h"
#include "game/features/mining/windows/MiningWindow.h"

namespace Mining::Controllers {

MiningWindowController::MiningWindowController(Modules::UI::Windows::WindowsManager& windows,
                                               Modules::States::StatesManager& states)
    : windowsManager(windows), statesManager(states) {
    // A missing window stops construction, so the handle starts out on an existing one.
    Windows::MiningWindow* window = windowsManager.GetWindow<Windows::MiningWindow>();
    if (window == nullptr) {
        throw MiningWindowMissingError("the windows settings hold no template that carries the home window");
    }
    window_ = window->GetHandle<Windows::MiningWindow>();
}

void MiningWindowController::Open() {
    Windows::MiningWindow* window = Window();
    if (window == nullptr) {
        return;
    }
    windowsManager.Open(*window, Modules::UI::Windows::WindowArguments());
    settingsButtonHandlers_.push_back(
        window->OnSettingsButtonClicked().Connect([this] { Window_OnSettingsButtonClicked(); }));
}

void MiningWindowController::Close() {
    Windows::MiningWindow* window = Window();
    if (window == nullptr) {
        return;
    }
    windowsManager.Close(*window);
    // Covers a Close without a matching Open: pop_back on an empty vector is undefined behaviour.
    if (!settingsButtonHandlers_.empty()) {
        settingsButtonHandlers_.pop_back();
    }
}

void MiningWindowController::Window_OnSettingsButtonClicked() {
    using Modules::States::StateArguments;
    using Modules::States::StateOptions;
    // The order matters: the HUD state is opened with LinkWithLastOnStack, so the settings state
    // has to be added to the stack first.
    statesManager.Open(StateArguments("SettingsStateController", StateOptions::ClosePreviousAndAddToStack, 0))
        .Open(StateArguments("HUDStateController", StateOptions::LinkWithLastOnStack, 0));
}

}  // namespace Mining::Controllers
