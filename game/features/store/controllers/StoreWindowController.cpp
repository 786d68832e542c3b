/*
 * Finds the store window once, at construction, and passes requests to open or close it on to the
 * windows manager.
 */
#include "game/features/store/controllers/StoreWindowController.h"

#include "framework/ui/windows/WindowArguments.h"
#include "framework/ui/windows/WindowsManager.h"
#include "game/features/store/windows/StoreWindow.h"

namespace Store::Controllers {

StoreWindowController::StoreWindowController(Modules::UI::Windows::WindowsManager& windowsManager)
    : windowsManager_(windowsManager) {
    // The manager may have no such window; the handle then stays unset, and Open and Close do
    // nothing.
    if (Windows::StoreWindow* window = windowsManager_.GetWindow<Windows::StoreWindow>()) {
        window_ = window->GetHandle<Windows::StoreWindow>();
    }
}

void StoreWindowController::Open() {
    if (Windows::StoreWindow* window = Window()) {
        windowsManager_.Open(*window, Modules::UI::Windows::WindowArguments());
    }
}

void StoreWindowController::Close() {
    if (Windows::StoreWindow* window = Window()) {
        windowsManager_.Close(*window);
    }
}

}  // namespace Store::Controllers
