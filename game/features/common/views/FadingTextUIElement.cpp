/*
 * Runs a message's rise and fade as one tween sequence that ends by destroying the object. Place
 * starts it at once, so the text, height, duration and label should be set first.
 */
#include "game/features/common/views/FadingTextUIElement.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/tween/TweenDriver.h"

namespace Common::Views {

void FadingTextUIElement::SetText(const std::string& text) {
    if (Platform::UI::RichText* label = label_.Get()) {
        label->SetText(text);
    }
}

void FadingTextUIElement::Place(Platform::Transform& target) {
    transform().SetParent(&target, false);
    auto& tweens = Platform::Tweening::TweenDriver::Current();
    Platform::Tweening::Sequence sequence = tweens.CreateSequence();
    sequence.Append(tweens.LocalMoveY(transform(), height_, duration_));
    if (Platform::UI::RichText* label = label_.Get()) {
        // Join runs the fade alongside the move; a second Append would start it only after the
        // rise. Without a label the element still rises and is destroyed.
        sequence.Join(tweens.Fade(*label, 0.0f, duration_));
    }
    sequence.OnComplete([object = gameObject().GetHandle()] {
        if (Platform::GameObject* live = object.Get()) {
            live->scene().Destroy(*live);
        }
    });
    sequence.SetLink(gameObject());
}

void FadingTextUIElement::SetLabel(Platform::UI::RichText& label) {
    label_ = label.GetHandle<Platform::UI::RichText>();
}

}  // namespace Common::Views
