/*
 * Opens and closes windows while keeping two lists of handles: activeWindows_ for openings not yet
 * closed, and windowInstances_ for windows passed to Remember. Handles do not keep windows alive,
 * so dead entries are purged when Close or Remember runs and skipped by the readers. The container
 * supplies the parent for new windows and the camera for their canvases.
 */
#include "framework/ui/windows/WindowsManager.h"

#include <algorithm>

#include "framework/ui/windows/WindowsExtensions.h"
#include "platform/engine/Scene.h"

namespace Modules::UI::Windows {

WindowsManager::WindowsManager(Windows::WindowsContainer& container, const WindowsSettings& windowsSettings)
    : container_(container.GetHandle<Windows::WindowsContainer>()),
      windowsSettings_(windowsSettings),
      prototypes_(windowsSettings.Windows()) {
    WindowsExtensions::SetManager(this);
}

WindowsManager::~WindowsManager() {
    // A newer manager may have taken the place: if A is made, then B, destroying A must leave B
    // registered.
    if (WindowsExtensions::Manager() == this) {
        WindowsExtensions::SetManager(nullptr);
    }
}

void WindowsManager::Open(IWindow& window, const WindowArguments& arguments) {
    // Recorded before the window runs its handlers, so a handler that closes the
    // window again finds the entry to remove.
    activeWindows_.push_back(HandleOf(window));
    window.Open(arguments);
    // Only a Window exposes a canvas here; other kinds of IWindow open without getting the camera.
    if (auto* shown = dynamic_cast<Window*>(&window)) {
        if (Platform::UI::Canvas* canvas = shown->Canvas()) {
            canvas->SetWorldCamera(container_->UICamera());
        }
    }
}

void WindowsManager::Close(IWindow& window) {
    std::erase_if(activeWindows_, [](const Platform::Handle<IWindow>& entry) { return !entry.IsAlive(); });
    const auto found =
        std::find_if(activeWindows_.begin(), activeWindows_.end(),
                     [&window](const Platform::Handle<IWindow>& entry) { return entry == &window; });
    // Open adds an entry every time, and one Close removes just the first match. The entry goes
    // before the window closes, so handlers of its closing no longer find it there.
    if (found != activeWindows_.end()) {
        activeWindows_.erase(found);
    }
    window.Close();
}

void WindowsManager::SetActiveWindowsRenderMode(Platform::UI::RenderMode renderMode,
                                                const std::function<bool(Window&)>& predicate) {
    // A copy: the predicate may ask for windows, which adds to the list.
    const std::vector<Platform::Handle<IWindow>> made = windowInstances_;
    // Close removes nothing from this list, so hidden windows are offered to the predicate too.
    for (const auto& entry : made) {
        // A dead handle gives null, which the cast passes on, so one check covers it and windows
        // of another kind.
        auto* window = dynamic_cast<Window*>(entry.Get());
        if (window == nullptr || !predicate(*window)) {
            continue;
        }
        if (Platform::UI::Canvas* canvas = window->Canvas()) {
            canvas->SetRenderMode(renderMode);
            if (renderMode == Platform::UI::RenderMode::ScreenSpaceCamera) {
                canvas->SetWorldCamera(container_->UICamera());
            }
        }
    }
}

std::vector<IWindow*> WindowsManager::ActiveWindows() const {
    std::vector<IWindow*> result;
    result.reserve(activeWindows_.size());
    for (const auto& entry : activeWindows_) {
        if (IWindow* window = entry.Get()) {
            result.push_back(window);
        }
    }
    return result;
}

Platform::GameObject& WindowsManager::Instantiate(std::size_t templateIndex) {
    Windows::WindowsContainer& container = *container_;
    return container.gameObject().scene().Instantiate(windowsSettings_.Windows().at(templateIndex),
                                                      &container.transform());
}

void WindowsManager::Remember(IWindow& window) {
    std::erase_if(windowInstances_, [](const Platform::Handle<IWindow>& entry) { return !entry.IsAlive(); });
    windowInstances_.push_back(HandleOf(window));
}

Platform::Handle<IWindow> WindowsManager::HandleOf(IWindow& window) {
    // IWindow is not derived from Component, so this casts across the object's bases and gives
    // null when it has no Component base.
    auto* component = dynamic_cast<Platform::Component*>(&window);
    if (component == nullptr) {
        throw WindowSetUpError("a window must be a component of a scene object");
    }
    return component->GetHandle<IWindow>();
}

}  // namespace Modules::UI::Windows
