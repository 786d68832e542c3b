/*
 * Shows and hides a document by enabling and disabling its canvas, held through a handle. While
 * that handle reads as null, before SetDocument or once the canvas is gone, Open and Close do
 * nothing and Target gives null.
 */
#include "framework/ui/windows/DocumentWindow.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace Modules::UI::Windows {

void DocumentWindow::Open(const WindowArguments& /*arguments*/) {
    if (Platform::UI::Canvas* document = document_.Get()) {
        document->SetEnabled(true);
    }
}

void DocumentWindow::Close() {
    if (Platform::UI::Canvas* document = document_.Get()) {
        document->SetEnabled(false);
    }
}

Platform::UI::RectTransform* DocumentWindow::Target() const {
    Platform::UI::Canvas* document = document_.Get();
    return document != nullptr ? &document->rectTransform() : nullptr;
}

void DocumentWindow::SetDocument(Platform::UI::Canvas& document) {
    document_ = document.GetHandle<Platform::UI::Canvas>();
}

}  // namespace Modules::UI::Windows
