/*
 * Looks the tasks window up once, at construction, and keeps a handle rather than the pointer, so
 * Window() turns null when the window is destroyed.
 */
#include "game/features/dailyrewards/controllers/DailyRewardsWindowController.h"

#include "framework/ui/windows/WindowsManager.h"
#include "game/features/tasks/windows/TasksWindow.h"

namespace DailyRewards::Controllers {

DailyRewardsWindowController::DailyRewardsWindowController(
    Modules::UI::Windows::WindowsManager& windowsManager) {
    if (Tasks::Windows::TasksWindow* window = windowsManager.GetWindow<Tasks::Windows::TasksWindow>()) {
        window_ = window->GetHandle<Tasks::Windows::TasksWindow>();
    }
}

}  // namespace DailyRewards::Controllers
