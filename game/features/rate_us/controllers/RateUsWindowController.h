#pragma once

#include "platform/di/Types.h"
#include "platform/engine/Handle.h"

namespace Modules::UI::Windows {
class WindowsManager;
}
namespace RateUs::Windows {
class RateUsWindow;
}

namespace RateUs::Controllers {

// Holds the rate-us dialog, fetched once (made hidden), and shows and hides it.
class RateUsWindowController {
public:
    using Dependencies = Platform::DI::Types<Modules::UI::Windows::WindowsManager&>;

    explicit RateUsWindowController(Modules::UI::Windows::WindowsManager& windowsManager);

    // The dialog window; null when the windows settings hold no template of it,
    // or once it was destroyed (at scene teardown).
    Windows::RateUsWindow* Window() const { return window_.Get(); }

    // Opens the window through the windows manager with default arguments.
    // Nothing without a window.
    void Open();
    // Closes it through the windows manager. Nothing without a window.
    void Close();

private:
    Modules::UI::Windows::WindowsManager& windowsManager_;
    Platform::Handle<Windows::RateUsWindow> window_;
};

}  // namespace RateUs::Controllers
