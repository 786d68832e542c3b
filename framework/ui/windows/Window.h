#pragma once

#include "framework/ui/windows/IWindow.h"
#include "platform/core/Event.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace Platform::UI {
class Canvas;
class RectTransform;
}  // namespace Platform::UI

namespace Modules::UI::Windows {

// The base of the game's windows: a component whose canvas is shown while the
// window is open. A window starts hidden: when its object is created it closes
// itself through the virtual Close, so a derived window's own Close runs too,
// and OnClosed is raised once before anyone could have subscribed.
//
// Derived windows extend OnCreated, Open and Close and call the base. A handler
// of the events may open or close windows, or connect and disconnect handlers,
// while it runs (with the rule of Platform::Event).
class Window : public Platform::Component, public IWindow {
public:
    // Enables the canvas, marks the window open, then raises OnOpened. The
    // arguments are not read here.
    void Open(const WindowArguments& arguments) override;
    // Disables the canvas, marks the window closed, then raises OnClosed.
    void Close() override;

    bool IsOpened() const { return isOpened_; }

    // The canvas the window shows and hides; null when none is assigned or it is
    // gone, in which case opening and closing change only the flag and the events.
    Platform::UI::Canvas* Canvas() const { return canvas_.Get(); }

    Platform::Sink<> OnOpened() { return onOpened_; }
    Platform::Sink<> OnClosed() { return onClosed_; }

    // Scene data, set when the window's object is built.
    void SetCanvas(Platform::UI::Canvas& canvas);
    void SetCanvasRect(Platform::UI::RectTransform& canvasRect);

protected:
    Window() = default;

    // Closes the window (see the class comment).
    void OnCreated() override;

    Platform::Handle<Platform::UI::Canvas> canvas_;

private:
    Platform::Event<> onOpened_;
    Platform::Event<> onClosed_;
    bool isOpened_ = false;
    Platform::Handle<Platform::UI::RectTransform> canvasRect_;
};

}  // namespace Modules::UI::Windows
