/*
 * Fetches the dialog from the windows manager once, at construction, and keeps only a handle to
 * it. Open and Close ask that handle for the window each time, so both turn into no-ops after the
 * window is destroyed.
 */
#include "game/features/rate_us/controllers/RateUsWindowController.h"

#include "framework/ui/windows/WindowArguments.h"
#include "framework/ui/windows/WindowsManager.h"
#include "game/features/rate_us/windows/RateUsWindow.h"

namespace RateUs::Controllers {

RateUsWindowController::RateUsWindowController(Modules::UI::Windows::WindowsManager& windowsManager)
    : windowsManager_(windowsManager) {
    if (Windows::RateUsWindow* window = windowsManager_.GetWindow<Windows::RateUsWindow>()) {
        window_ = window->GetHandle<Windows::RateUsWindow>();
    }
}

void RateUsWindowController::Open() {
    if (Windows::RateUsWindow* window = Window()) {
        windowsManager_.Open(*window, Modules::UI::Windows::WindowArguments());
    }
}

void RateUsWindowController::Close() {
    if (Windows::RateUsWindow* window = Window()) {
        windowsManager_.Close(*window);
    }
}

}  // namespace RateUs::Controllers
