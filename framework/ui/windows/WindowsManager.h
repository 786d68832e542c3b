#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <stdexcept>
#include <vector>

#include "framework/ui/templates/TemplatePrototypes.h"
#include "framework/ui/windows/IWindow.h"
#include "framework/ui/windows/Window.h"
#include "framework/ui/windows/WindowArguments.h"
#include "framework/ui/windows/WindowsContainer.h"
#include "framework/ui/windows/WindowsSettings.h"
#include "platform/di/Types.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Canvas.h"

namespace Modules::UI::Windows {

// A window that is not a scene component, or a forwarding call with no manager:
// a broken set-up.
class WindowSetUpError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// Makes each window type once, on its first request, under the windows
// container, keeps it for the life of the scene, and shows and hides windows on
// request. It never destroys a window and knows nothing of states.
//
// A window type T is a component class that implements IWindow (or IWindow
// itself, or any base of the game's windows). Lookups by type give the first
// window that is a T or a subclass of it.
class WindowsManager {
public:
    using Dependencies = Platform::DI::Types<Windows::WindowsContainer&, const WindowsSettings&>;

    // Keeps the container and the settings (the templates are read from the
    // settings, not copied) and becomes the manager that WindowsExtensions uses.
    WindowsManager(Windows::WindowsContainer& container, const WindowsSettings& windowsSettings);
    // Stops being the manager that WindowsExtensions uses, if it still is.
    ~WindowsManager();
    WindowsManager(const WindowsManager&) = delete;
    WindowsManager& operator=(const WindowsManager&) = delete;

    // The window of type T: the first window made so far that is a T; otherwise
    // a copy, made now under the container, of the first template whose root
    // carries a T (which hides itself while it is made, so it arrives closed).
    // Null when no template carries a T. Asking again gives the same window; one
    // that was destroyed since is made again.
    template <std::derived_from<IWindow> T>
    T* GetWindow() {
        if (T* made = FindMade<T>()) {
            return made;
        }
        const auto index = prototypes_.FindFirst<T>();
        return index ? Adopt<T>(*index) : nullptr;
    }

    // The same search; false with a null result when nothing is found.
    template <std::derived_from<IWindow> T>
    bool TryGetWindow(T*& result) {
        result = GetWindow<T>();
        return result != nullptr;
    }

    // Records the opening in ActiveWindows, then shows the window; a Window's
    // canvas is then drawn by the container's UI camera. Opening a shown window
    // again adds a second entry. Throws WindowSetUpError when `window` is not a
    // scene component.
    void Open(IWindow& window, const WindowArguments& arguments);

    // GetWindow<T>, then Open. Null, and nothing opened, when there is no T.
    template <std::derived_from<IWindow> T>
    T* Open(const WindowArguments& arguments) {
        T* window = GetWindow<T>();
        if (window != nullptr) {
            Open(*window, arguments);
        }
        return window;
    }

    // TryGetWindow<T>; when it succeeds, Open.
    template <std::derived_from<IWindow> T>
    bool TryOpen(const WindowArguments& arguments, T*& window) {
        if (!TryGetWindow(window)) {
            return false;
        }
        Open(*window, arguments);
        return true;
    }

    // Removes the first entry of the window from ActiveWindows (none: nothing),
    // then hides the window. Closing a window that was never opened hides it.
    void Close(IWindow& window);

    // Sets the render mode of the canvas of every Window made so far, shown or
    // not, for which `predicate` holds; in ScreenSpaceCamera mode the canvas is
    // also drawn by the container's UI camera.
    void SetActiveWindowsRenderMode(Platform::UI::RenderMode renderMode,
                                    const std::function<bool(Window&)>& predicate);

    // One entry per Open not yet matched by a Close, in opening order (windows
    // that were destroyed since are left out).
    std::vector<IWindow*> ActiveWindows() const;

    // The container the windows are made under.
    Windows::WindowsContainer& WindowsContainer() const { return *container_; }

private:
    template <class T>
    T* FindMade() const {
        for (const auto& made : windowInstances_) {
            if (T* window = dynamic_cast<T*>(made.Get())) {
                return window;
            }
        }
        return nullptr;
    }

    template <class T>
    T* Adopt(std::size_t templateIndex) {
        Platform::GameObject& copy = Instantiate(templateIndex);
        T* window = copy.GetComponent<T>();  // null only if its own hooks destroyed it
        if (window != nullptr) {
            Remember(*window);
        }
        return window;
    }

    Platform::GameObject& Instantiate(std::size_t templateIndex);
    void Remember(IWindow& window);
    static Platform::Handle<IWindow> HandleOf(IWindow& window);

    Platform::Handle<Windows::WindowsContainer> container_;
    const WindowsSettings& windowsSettings_;
    Templates::TemplatePrototypes prototypes_;
    // Every window made so far, in the order they were made.
    std::vector<Platform::Handle<IWindow>> windowInstances_;
    std::vector<Platform::Handle<IWindow>> activeWindows_;
};

}  // namespace Modules::UI::Windows
