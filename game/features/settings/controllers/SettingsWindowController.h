#pragma once

#include "platform/di/Types.h"
#include "platform/engine/Handle.h"

namespace Modules::UI::Windows {
class WindowsManager;
}
namespace Settings::Windows {
class SettingsWindow;
}

namespace Settings::Controllers {

// Holds the settings window, fetched once (made hidden), and shows and hides it.
class SettingsWindowController {
public:
    using Dependencies = Platform::DI::Types<Modules::UI::Windows::WindowsManager&>;

    explicit SettingsWindowController(Modules::UI::Windows::WindowsManager& windowsManager);

    // The settings window; null when the windows settings hold no template of it,
    // or once it was destroyed (at scene teardown).
    Windows::SettingsWindow* Window() const { return window_.Get(); }

    // Opens the window through the windows manager with default arguments.
    // Nothing without a window.
    void Open();
    // Closes it through the windows manager. Nothing without a window.
    void Close();

private:
    Modules::UI::Windows::WindowsManager& windowsManager_;
    Platform::Handle<Windows::SettingsWindow> window_;
};

}  // namespace Settings::Controllers
