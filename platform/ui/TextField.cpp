/*
 * Edits a line of text, with each change going through Set, which cleans, limits, stores and shows
 * it before raising the event. Typing, deleting and submitting need Editing() to hold, while
 * SetText works without focus. Submit raises onSubmit before it ends the edit, so onEndEdit
 * follows it.
 */
#include "platform/ui/TextField.h"

#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"
#include "platform/ui/Utf8.h"

namespace Platform::UI {

void TextField::SetCharacterLimit(int limit) {
    characterLimit_ = limit > 0 ? limit : 0;
    Set(text_, true);
}

void TextField::SetTextComponent(Text* label) {
    label_ = label == nullptr ? Handle<Text>{} : label->GetHandle<Text>();
    ShowText();
}

void TextField::SetPlaceholder(Graphic* placeholder) {
    placeholder_ = placeholder == nullptr ? Handle<Graphic>{} : placeholder->GetHandle<Graphic>();
    ShowText();
}

void TextField::ActivateInputField() {
    if (IsInteractable()) {
        focused_ = true;
    }
}

void TextField::DeactivateInputField() {
    if (!focused_) {
        return;
    }
    // Cleared before the event, so a handler that calls this again returns at once and onEndEdit
    // is not raised twice.
    focused_ = false;
    const std::string edited = text_;
    onEndEdit.Raise(edited);
}

void TextField::TypeText(std::string_view typed) {
    if (Editing()) {
        Set(text_ + std::string(typed), true);
    }
}

void TextField::DeleteBackward() {
    if (Editing() && !text_.empty()) {
        Set(Utf8::WithoutLastCodePoint(text_), true);
    }
}

void TextField::Submit() {
    if (!Editing()) {
        return;
    }
    // Copied: a submit handler may change the text.
    const std::string submitted = text_;
    onSubmit.Raise(submitted);
    // If a submit handler has already ended the edit, this does nothing.
    DeactivateInputField();
}

void TextField::OnPointerClick(const PointerEvent&) {
    ActivateInputField();
}

void TextField::Set(std::string_view text, bool notify) {
    std::string next = Utf8::Sanitize(text, true);
    if (characterLimit_ > 0) {
        next = std::string(Utf8::FirstCodePoints(next, static_cast<std::size_t>(characterLimit_)));
    }
    // Compared after cleaning and cutting: with a limit of 3, typing "d" after "abc" gives "abc"
    // again and raises nothing.
    if (next == text_) {
        return;
    }
    text_ = std::move(next);
    ShowText();
    if (notify) {
        // Copied: a handler may change the text again while others still read it.
        const std::string changed = text_;
        onValueChanged.Raise(changed);
    }
}

void TextField::ShowText() const {
    if (Text* label = label_.Get()) {
        label->SetText(text_);
    }
    if (Graphic* placeholder = placeholder_.Get()) {
        placeholder->SetEnabled(text_.empty());
    }
}

}  // namespace Platform::UI
