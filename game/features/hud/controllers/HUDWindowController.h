#pragma once

#include "framework/core/architecture/IPublishable.h"
#include "framework/ui/windows/WindowsManager.h"
#include "game/features/hud/windows/HUDWindow.h"
#include "platform/di/Types.h"
#include "platform/engine/Handle.h"

namespace HUD::Controllers {

// Holds the HUD window, fetched once (hidden) when the controller is made, and
// shows or hides it through the windows manager. Published by HUDManager.
class HUDWindowController final : public Modules::Architecture::Managers::IPublishable {
public:
    using Interfaces = Platform::DI::Types<Modules::Architecture::Managers::IPublishable>;
    using Dependencies = Platform::DI::Types<Modules::UI::Windows::WindowsManager&>;

    explicit HUDWindowController(Modules::UI::Windows::WindowsManager& windowsManager);

    // The HUD window; null when no window template carries one, or it is gone.
    Windows::HUDWindow* Window() const { return window_.Get(); }

    // Opens the window with default arguments; nothing without a window.
    void Open();
    // Closes the window; nothing without a window.
    void Close();

private:
    Modules::UI::Windows::WindowsManager& windowsManager_;
    Platform::Handle<Windows::HUDWindow> window_;
};

}  // namespace HUD::Controllers
