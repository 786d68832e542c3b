#pragma once

#include "platform/di/Types.h"
#include "platform/engine/Handle.h"

namespace Modules::UI::Windows {
class WindowsManager;
}
namespace Tasks::Windows {
class TasksWindow;
}

namespace Tasks::Controllers {

// Holds the tasks window, fetched once (made hidden), and shows and hides it.
class TasksWindowController {
public:
    using Dependencies = Platform::DI::Types<Modules::UI::Windows::WindowsManager&>;

    explicit TasksWindowController(Modules::UI::Windows::WindowsManager& windowsManager);

    // The tasks window; null when the windows settings hold no template of it, or once
    // it was destroyed.
    Windows::TasksWindow* Window() const { return window_.Get(); }

    // Opens the window with default arguments. Nothing without a window.
    void Open();
    // Closes it. Nothing without a window.
    void Close();

private:
    Modules::UI::Windows::WindowsManager& windowsManager_;
    Platform::Handle<Windows::TasksWindow> window_;
};

}  // namespace Tasks::Controllers
