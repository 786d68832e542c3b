#pragma once

#include "framework/ui/windows/IWindow.h"
#include "framework/ui/windows/WindowArguments.h"

namespace Modules::UI::Windows {

class WindowsManager;

// Opening and closing a window through the windows manager made last, for code
// that holds a window but not the manager.
class WindowsExtensions final {
public:
    WindowsExtensions() = delete;

    // The WindowsManager made last, while it lives; null before the first one and
    // after the last one made is destroyed.
    static WindowsManager* Manager();

    // Manager()->Open(window, arguments). Throws WindowSetUpError without a manager.
    static void Open(IWindow& window, const WindowArguments& arguments);
    // Manager()->Close(window). Throws WindowSetUpError without a manager.
    static void Close(IWindow& window);

private:
    friend class WindowsManager;

    static void SetManager(WindowsManager* manager);
};

}  // namespace Modules::UI::Windows
