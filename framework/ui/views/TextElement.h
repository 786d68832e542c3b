#pragma once

#include <string>

#include "framework/ui/views/Element.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Text.h"

namespace Modules::UI::Views {

// A label of a view (plain or rich text).
class TextElement : public Element {
public:
    TextElement(std::string key, Platform::UI::Text& text);

    // The label; null once it is gone.
    Platform::UI::Text* Text() const { return text_.Get(); }

    // Sets the label's text. Throws Platform::DestroyedObjectError once the label is gone.
    void SetText(std::string text);

private:
    Platform::Handle<Platform::UI::Text> text_;
};

}  // namespace Modules::UI::Views
