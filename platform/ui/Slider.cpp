/*
 * Keeps a slider's value inside its range and its fill in step with it. Changes of value or range
 * end in Set, which clamps, stores, updates the fill and then raises the event; pointer input gets
 * there through SetFromPointer and SetNormalizedValue. The range should be set before the value:
 * in 0 to 1, SetValue(5) stores 1, and a later SetMaxValue(10) leaves it at 1.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace Platform::UI {
namespace {

bool Reversed(SliderDirection direction) {
    return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}

bool Vertical(SliderDirection direction) {
    return direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
}

}  // namespace

void Slider::SetMinValue(float value) {
    if (std::isnan(value)) {
        return;
    }
    minValue_ = wholeNumbers_ ? std::round(value) : value;
    // Setting the old value again moves it into the new range, and listeners hear of it only if it
    // moved.
    Set(value_, true);
}

void Slider::SetMaxValue(float value) {
    if (std::isnan(value)) {
        return;
    }
    maxValue_ = wholeNumbers_ ? std::round(value) : value;
    Set(value_, true);
}

void Slider::SetWholeNumbers(bool value) {
    wholeNumbers_ = value;
    // The bounds are rounded before the value, which is clamped to them: a range of 0 to 2.6
    // becomes 0 to 3, and a value of 2.6 becomes 3.
    if (wholeNumbers_) {
        minValue_ = std::round(minValue_);
        maxValue_ = std::round(maxValue_);
    }
    Set(value_, true);
}

float Slider::normalizedValue() const {
    const float span = maxValue_ - minValue_;
    return span > 0.0f ? (value_ - minValue_) / span : 0.0f;
}

void Slider::SetNormalizedValue(float value) {
    if (std::isnan(value)) {
        return;
    }
    const float t = std::clamp(value, 0.0f, 1.0f);
    Set(minValue_ + (std::max(maxValue_, minValue_) - minValue_) * t, true);
}

void Slider::SetDirection(SliderDirection direction) {
    direction_ = direction;
    UpdateFill();
}

void Slider::SetFillRect(RectTransform* fill) {
    fill_ = fill == nullptr ? Handle<RectTransform>{} : fill->GetHandle<RectTransform>();
    if (fill != nullptr) {
        // The fill covers exactly the region its anchors give.
        fill->SetSizeDelta({0.0f, 0.0f});
        fill->SetAnchoredPosition({0.0f, 0.0f});
    }
    UpdateFill();
}

void Slider::OnPointerDown(const PointerEvent& event) {
    SetFromPointer(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    SetFromPointer(event);
}

void Slider::Set(float value, bool notify) {
    if (std::isnan(value)) {
        return;
    }
    const float next = Clamp(value);
    const bool changed = next != value_;
    value_ = next;
    // Needed even when the value is unchanged, because the range may have moved: a value of 1
    // fills all of 0 to 1 but a quarter of 0 to 4.
    UpdateFill();
    if (changed && notify) {
        onValueChanged.Raise(value_);
    }
}

float Slider::Clamp(float value) const {
    // std::clamp requires low <= high, so a maximum below the minimum is raised to it here.
    const float high = std::max(maxValue_, minValue_);
    const float clamped = std::clamp(value, minValue_, high);
    return wholeNumbers_ ? std::clamp(std::round(clamped), minValue_, high) : clamped;
}

void Slider::UpdateFill() const {
    RectTransform* fill = fill_.Get();
    if (fill == nullptr) {
        return;
    }
    const float t = normalizedValue();
    // At t = 0.25, LeftToRight spans x from 0 to 0.25 and RightToLeft from 0.75 to 1.
    const float from = Reversed(direction_) ? 1.0f - t : 0.0f;
    const float to = Reversed(direction_) ? 1.0f : t;
    const Vec2 min = Vertical(direction_) ? Vec2{0.0f, from} : Vec2{from, 0.0f};
    const Vec2 max = Vertical(direction_) ? Vec2{1.0f, to} : Vec2{to, 1.0f};
    // Setting anchors lays the fill out again: a bar whose value keeps its place (a
    // new maximum set with the same fraction, the same value again) skips that.
    if (fill->anchorMin() == min && fill->anchorMax() == max) {
        return;
    }
    fill->SetAnchors(min, max);
}

void Slider::SetFromPointer(const PointerEvent& event) {
    const RectTransform* own = gameObject().GetComponent<RectTransform>();
    if (!IsInteractable() || own == nullptr) {
        return;
    }
    const Rect area = own->rect();
    const Vec3 local =
        transform().InverseTransformPoint({event.worldPosition.x, event.worldPosition.y, 0.0f});
    // The rectangle's own origin is subtracted first: with area.x at -100 and a width of 200, a
    // local x of -50 gives 0.25. An area without extent gives 0 instead of dividing by zero.
    const float along = Vertical(direction_) ? (area.height > 0 ? (local.y - area.y) / area.height : 0.0f)
                                             : (area.width > 0 ? (local.x - area.x) / area.width : 0.0f);
    const float t = std::clamp(along, 0.0f, 1.0f);
    // A RightToLeft press a quarter of the way from the left sets 0.75, whose fill starts at 0.25,
    // right under the pointer.
    SetNormalizedValue(Reversed(direction_) ? 1.0f - t : t);
}

}  // namespace Platform::UI
