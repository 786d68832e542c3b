#pragma once

#include <stdexcept>
#include <vector>

#include "framework/core/architecture/IPublishable.h"
#include "platform/core/Event.h"
#include "platform/di/Types.h"
#include "platform/engine/Handle.h"

namespace Modules::States {
class StatesManager;
}
namespace Modules::UI::Windows {
class WindowsManager;
}
namespace Mining::Windows {
class MiningWindow;
}

namespace Mining::Controllers {

// The windows settings hold no template of the home window: a broken set-up.
class MiningWindowMissingError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// Holds the home window, fetched once, and shows and hides it. Published through
// the home screen's facade, so other features reach the window through it.
class MiningWindowController final : public Modules::Architecture::Managers::IPublishable {
public:
    using Interfaces = Platform::DI::Types<Modules::Architecture::Managers::IPublishable>;
    using Dependencies =
        Platform::DI::Types<Modules::UI::Windows::WindowsManager&, Modules::States::StatesManager&>;

    // Keeps both managers and fetches the home window (made hidden). Throws
    // MiningWindowMissingError when the windows manager has no template for it.
    MiningWindowController(Modules::UI::Windows::WindowsManager& windowsManager,
                           Modules::States::StatesManager& statesManager);
    MiningWindowController(const MiningWindowController&) = delete;
    MiningWindowController& operator=(const MiningWindowController&) = delete;

    // The home window; null once it was destroyed (at scene teardown).
    Windows::MiningWindow* Window() const { return window_.Get(); }

    // Opens the window through the windows manager with default arguments, then
    // listens to its settings button. Nothing once the window is gone.
    void Open();
    // Closes the window through the windows manager, then stops listening to its
    // settings button (one listening per Open). Nothing once the window is gone.
    void Close();

private:
    // Opens the settings screen, then the HUD linked to it.
    void Window_OnSettingsButtonClicked();

    Modules::UI::Windows::WindowsManager& windowsManager;
    Modules::States::StatesManager& statesManager;
    Platform::Handle<Windows::MiningWindow> window_;
    // One entry per Open not yet matched by a Close.
    std::vector<Platform::Connection> settingsButtonHandlers_;
};

}  // namespace Mining::Controllers
