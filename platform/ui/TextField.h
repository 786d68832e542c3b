#pragma once

#include <string>
#include <string_view>

#include "platform/core/Event.h"
#include "platform/engine/Handle.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/Selectable.h"

namespace Platform::UI {

class Graphic;
class Text;

// A one-line text input. A click starts editing; typed text is added at the
// end and Backspace takes the last character away; Return submits (raises
// `onSubmit`, then ends the edit) and Escape or a press elsewhere ends the
// edit; each end of an edit raises `onEndEdit`. The text is always valid UTF-8
// without control characters and at most `characterLimit` characters long
// (0: no limit); `onValueChanged` is raised when it changes. A placeholder
// graphic, when set, is enabled only while the text is empty.
class TextField : public Selectable, public IPointerClickHandler {
public:
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;
    Event<const std::string&> onSubmit;

    const std::string& text() const { return text_; }
    // Cleans and cuts the text, then raises the change when it differs.
    void SetText(std::string_view text) { Set(text, true); }
    void SetTextWithoutNotify(std::string_view text) { Set(text, false); }

    // Characters (code points), not bytes. Lowering it cuts the text.
    int characterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int limit);

    // A label that shows the text.
    void SetTextComponent(Text* label);
    // A graphic (a hint such as "Your name") shown only while the text is empty.
    void SetPlaceholder(Graphic* placeholder);

    bool isFocused() const { return focused_; }
    // Starts editing while interactable.
    void ActivateInputField();
    // Ends editing, raising `onEndEdit` when it was editing.
    void DeactivateInputField();

    // Typing while editing: the text is cleaned and added up to the limit.
    void TypeText(std::string_view typed);
    // Backspace while editing.
    void DeleteBackward();
    // Return while editing.
    void Submit();

    void OnPointerClick(const PointerEvent& event) override;

private:
    void Set(std::string_view text, bool notify);
    bool Editing() const { return focused_ && IsInteractable(); }
    void ShowText() const;

    std::string text_;
    int characterLimit_ = 0;
    bool focused_ = false;
    Handle<Text> label_;
    Handle<Graphic> placeholder_;
};

}  // namespace Platform::UI
