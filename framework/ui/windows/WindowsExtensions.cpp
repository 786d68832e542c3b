/*
 * Keeps one process-wide pointer to the current windows manager and forwards Open and Close to it.
 * The pointer does not own the manager; WindowsManager sets it when constructed and clears it when
 * destroyed.
 */
#include "framework/ui/windows/WindowsExtensions.h"

#include "framework/ui/windows/WindowsManager.h"

namespace Modules::UI::Windows {
namespace {

WindowsManager*& Current() {
    static WindowsManager* manager = nullptr;
    return manager;
}

WindowsManager& Require() {
    WindowsManager* manager = Current();
    // Turns a missing manager into an exception instead of a null dereference.
    if (manager == nullptr) {
        throw WindowSetUpError("no windows manager exists to open or close the window");
    }
    return *manager;
}

}  // namespace

WindowsManager* WindowsExtensions::Manager() {
    return Current();
}

void WindowsExtensions::Open(IWindow& window, const WindowArguments& arguments) {
    Require().Open(window, arguments);
}

void WindowsExtensions::Close(IWindow& window) {
    Require().Close(window);
}

void WindowsExtensions::SetManager(WindowsManager* manager) {
    Current() = manager;
}

}  // namespace Modules::UI::Windows
