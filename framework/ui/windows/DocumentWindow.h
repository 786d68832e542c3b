#pragma once

#include "framework/ui/windows/IWindow.h"
#include "platform/di/Hooks.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace Platform::UI {
class Canvas;
class RectTransform;
}  // namespace Platform::UI

namespace Modules::UI::Windows {

// A window built on a retained document: a UI subtree (its root canvas) that the
// window enables to show and disables to hide. It keeps no open flag, raises no
// events and does not hide itself when created: the document starts as authored.
class DocumentWindow : public Platform::Component, public IWindow, public Platform::DI::IDisposable {
public:
    // Does nothing: the document belongs to the window's object.
    void Dispose() final {}

    // Enables the document.
    void Open(const WindowArguments& arguments) override;
    // Disables the document.
    void Close() override;

    // The root element of the document; null when none is assigned or it is gone.
    Platform::UI::RectTransform* Target() const;

    // Scene data, set when the window's object is built.
    void SetDocument(Platform::UI::Canvas& document);

private:
    Platform::Handle<Platform::UI::Canvas> document_;
};

}  // namespace Modules::UI::Windows
