/*
 * Looks the tasks window up once, in the constructor, and passes later open and close requests for
 * it to the windows manager.
 */
#include "game/features/tasks/controllers/TasksWindowController.h"

#include "framework/ui/windows/WindowArguments.h"
#include "framework/ui/windows/WindowsManager.h"
#include "game/features/tasks/windows/TasksWindow.h"

namespace Tasks::Controllers {

TasksWindowController::TasksWindowController(Modules::UI::Windows::WindowsManager& windowsManager)
    : windowsManager_(windowsManager) {
    if (Windows::TasksWindow* window = windowsManager_.GetWindow<Windows::TasksWindow>()) {
        // Kept as a handle because the window can be destroyed while this controller lives; Open
        // and Close therefore ask Window again on each call.
        window_ = window->GetHandle<Windows::TasksWindow>();
    }
}

void TasksWindowController::Open() {
    if (Windows::TasksWindow* window = Window()) {
        windowsManager_.Open(*window, Modules::UI::Windows::WindowArguments());
    }
}

void TasksWindowController::Close() {
    if (Windows::TasksWindow* window = Window()) {
        windowsManager_.Close(*window);
    }
}

}  // namespace Tasks::Controllers
