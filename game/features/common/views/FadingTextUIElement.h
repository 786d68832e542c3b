#pragma once

#include <string>
#include <string_view>

#include "framework/ui/elements/UIElement.h"
#include "platform/engine/Handle.h"
#include "platform/ui/RichText.h"

namespace Platform {
class Transform;
}

namespace Common::Views {

// A short message that rises and fades over a target, then removes itself.
class FadingTextUIElement : public Modules::UI::Elements::UIElement {
public:
    static constexpr std::string_view TYPE_TAG = "FadingTextUIElement";

    // The label shows `text`; nothing without a label.
    void SetText(const std::string& text);

    // Moves the element under `target`, keeping its template's local placement
    // there; then, side by side over `Duration()` seconds, moves its local y to
    // `Height()` and fades the label out. When both are done the element
    // destroys its object. The tweens end with the element's object.
    void Place(Platform::Transform& target);

    float Height() const { return height_; }
    float Duration() const { return duration_; }
    Platform::UI::RichText* Label() const { return label_.Get(); }

    // Template data, set when the element's object is built: the local y to
    // rise to, the seconds it takes, and the label.
    void SetHeight(float height) { height_ = height; }
    void SetDuration(float duration) { duration_ = duration; }
    void SetLabel(Platform::UI::RichText& label);

private:
    float height_ = 0.0f;
    float duration_ = 0.0f;
    Platform::Handle<Platform::UI::RichText> label_;
};

}  // namespace Common::Views
