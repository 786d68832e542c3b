/*
 * Looks the settings window up once, at construction, and keeps only a handle to it. Open and
 * Close ask the handle again on each call, so a window that was never found or has since been
 * destroyed turns both into no-ops, not into a dangling pointer.
 */
#include "game/features/settings/controllers/SettingsWindowController.h"

#include "framework/ui/windows/WindowArguments.h"
#include "framework/ui/windows/WindowsManager.h"
#include "game/features/settings/windows/SettingsWindow.h"

namespace Settings::Controllers {

SettingsWindowController::SettingsWindowController(Modules::UI::Windows::WindowsManager& windowsManager)
    : windowsManager_(windowsManager) {
    if (Windows::SettingsWindow* window = windowsManager_.GetWindow<Windows::SettingsWindow>()) {
        window_ = window->GetHandle<Windows::SettingsWindow>();
    }
}

void SettingsWindowController::Open() {
    if (Windows::SettingsWindow* window = Window()) {
        windowsManager_.Open(*window, Modules::UI::Windows::WindowArguments());
    }
}

void SettingsWindowController::Close() {
    if (Windows::SettingsWindow* window = Window()) {
        windowsManager_.Close(*window);
    }
}

}  // namespace Settings::Controllers
