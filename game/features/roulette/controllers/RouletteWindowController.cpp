/*
 * Fetches the window once, in the constructor, and afterwards reaches it through a handle that
 * Open and Close resolve anew on each call.
 */
#include "game/features/roulette/controllers/RouletteWindowController.h"

#include "framework/ui/windows/WindowArguments.h"
#include "framework/ui/windows/WindowsManager.h"
#include "game/features/roulette/windows/RouletteWindow.h"

namespace Roulette::Controllers {

RouletteWindowController::RouletteWindowController(Modules::UI::Windows::WindowsManager& windowsManager)
    : windowsManager_(windowsManager) {
    Windows::RouletteWindow* window = windowsManager.GetWindow<Windows::RouletteWindow>();
    if (window == nullptr) {
        throw RouletteWindowMissingError(
            "the windows settings hold no template that carries the prize wheel");
    }
    // A handle is kept instead of the raw pointer because the window can be destroyed while this
    // controller still lives; a stored pointer would then dangle.
    window_ = window->GetHandle<Windows::RouletteWindow>();
}

void RouletteWindowController::Open() {
    if (Windows::RouletteWindow* window = Window()) {
        windowsManager_.Open(*window, Modules::UI::Windows::WindowArguments());
    }
}

void RouletteWindowController::Close() {
    if (Windows::RouletteWindow* window = Window()) {
        windowsManager_.Close(*window);
    }
}

}  // namespace Roulette::Controllers
