#pragma once

#include <stdexcept>

#include "framework/core/architecture/IPublishable.h"
#include "platform/di/Types.h"
#include "platform/engine/Handle.h"

namespace Modules::UI::Windows {
class WindowsManager;
}
namespace Roulette::Windows {
class RouletteWindow;
}

namespace Roulette::Controllers {

// The windows settings hold no template of the prize wheel: a broken set-up.
class RouletteWindowMissingError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// Holds the prize wheel's window, fetched once, and shows and hides it.
class RouletteWindowController final : public Modules::Architecture::Managers::IPublishable {
public:
    using Interfaces = Platform::DI::Types<Modules::Architecture::Managers::IPublishable>;
    using Dependencies = Platform::DI::Types<Modules::UI::Windows::WindowsManager&>;

    // Fetches the window (made hidden). Throws RouletteWindowMissingError when the
    // windows manager has no template for it.
    explicit RouletteWindowController(Modules::UI::Windows::WindowsManager& windowsManager);

    // The window; null once it was destroyed (at scene teardown).
    Windows::RouletteWindow* Window() const { return window_.Get(); }

    // Opens the window with default arguments; nothing once it is gone.
    void Open();
    // Closes the window; nothing once it is gone.
    void Close();

private:
    Modules::UI::Windows::WindowsManager& windowsManager_;
    Platform::Handle<Windows::RouletteWindow> window_;
};

}  // namespace Roulette::Controllers
