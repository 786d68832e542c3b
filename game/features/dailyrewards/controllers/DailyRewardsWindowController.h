#pragma once

#include "platform/di/Types.h"
#include "platform/engine/Handle.h"

namespace Modules::UI::Windows {
class WindowsManager;
}
namespace Tasks::Windows {
class TasksWindow;
}

namespace DailyRewards::Controllers {

// Holds the tasks window, where the streak's cards sit; the tasks screen opens and
// closes it, never this controller.
class DailyRewardsWindowController {
public:
    using Dependencies = Platform::DI::Types<Modules::UI::Windows::WindowsManager&>;

    explicit DailyRewardsWindowController(Modules::UI::Windows::WindowsManager& windowsManager);

    // The tasks window; null when the windows settings hold no template of it, or once
    // it was destroyed.
    Tasks::Windows::TasksWindow* Window() const { return window_.Get(); }

private:
    Platform::Handle<Tasks::Windows::TasksWindow> window_;
};

}  // namespace DailyRewards::Controllers
