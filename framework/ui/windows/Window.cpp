/*
 * Shows and hides a window's canvas, keeps the open flag in step and raises the matching event,
 * also when the window was already in that state.
 */
#include "framework/ui/windows/Window.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace Modules::UI::Windows {

void Window::Open(const WindowArguments& /*arguments*/) {
    if (Platform::UI::Canvas* canvas = canvas_.Get()) {
        canvas->SetEnabled(true);
    }
    // Set before the event, so a handler asking IsOpened sees the new state.
    isOpened_ = true;
    onOpened_.Raise();
}

void Window::Close() {
    if (Platform::UI::Canvas* canvas = canvas_.Get()) {
        canvas->SetEnabled(false);
    }
    isOpened_ = false;
    onClosed_.Raise();
}

void Window::SetCanvas(Platform::UI::Canvas& canvas) {
    canvas_ = canvas.GetHandle<Platform::UI::Canvas>();
}

void Window::SetCanvasRect(Platform::UI::RectTransform& canvasRect) {
    canvasRect_ = canvasRect.GetHandle<Platform::UI::RectTransform>();
}

void Window::OnCreated() {
    Close();
}

}  // namespace Modules::UI::Windows
