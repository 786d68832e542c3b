#pragma once

#include "framework/ui/windows/WindowArguments.h"

namespace Modules::UI::Windows {

// Something WindowsManager shows and hides: a Window or a DocumentWindow.
class IWindow {
public:
    virtual ~IWindow() = default;

    // Shows the window.
    virtual void Open(const WindowArguments& arguments) = 0;
    // Hides the window.
    virtual void Close() = 0;
};

}  // namespace Modules::UI::Windows
