#pragma once

#include "framework/ui/windows/WindowPriority.h"
#include "framework/ui/windows/WindowType.h"

namespace Modules::UI::Windows {

// What a caller asks of one opening of a window. A plain value: the priority is
// High and the type Single unless a constructor sets one of them.
class WindowArguments {
public:
    WindowArguments() = default;
    explicit WindowArguments(WindowPriority priority) : priority_(priority) {}
    explicit WindowArguments(Windows::WindowType windowType) : windowType_(windowType) {}

    WindowPriority Priority() const { return priority_; }
    Windows::WindowType WindowType() const { return windowType_; }

private:
    WindowPriority priority_ = WindowPriority::High;
    Windows::WindowType windowType_ = Windows::WindowType::Single;
};

}  // namespace Modules::UI::Windows
