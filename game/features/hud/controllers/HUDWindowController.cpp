/*
 * Looks the HUD window up by type once, in the constructor, then opens and closes it through a
 * handle.
 */
#include "game/features/hud/controllers/HUDWindowController.h"

namespace HUD::Controllers {

HUDWindowController::HUDWindowController(Modules::UI::Windows::WindowsManager& windowsManager)
    : windowsManager_(windowsManager) {
    // With no window found, the handle stays empty, so Open and Close find null and do nothing.
    if (auto* window = windowsManager_.GetWindow<Windows::HUDWindow>()) {
        window_ = window->GetHandle<Windows::HUDWindow>();
    }
}

void HUDWindowController::Open() {
    if (auto* window = Window()) {
        windowsManager_.Open(*window, Modules::UI::Windows::WindowArguments());
    }
}

void HUDWindowController::Close() {
    if (auto* window = Window()) {
        windowsManager_.Close(*window);
    }
}

}  // namespace HUD::Controllers
