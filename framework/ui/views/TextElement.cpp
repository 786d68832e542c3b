/*
 * Forwards text changes to a platform label, held by handle because the label can be destroyed
 * first.
 */
#include "framework/ui/views/TextElement.h"

#include <utility>

namespace Modules::UI::Views {

TextElement::TextElement(std::string key, Platform::UI::Text& text)
    : Element(std::move(key)), text_(text.GetHandle<Platform::UI::Text>()) {}

void TextElement::SetText(std::string text) {
    text_->SetText(std::move(text));
}

}  // namespace Modules::UI::Views
