#pragma once

#include <array>

#include "platform/core/EnumInfo.h"
#include "platform/core/Event.h"
#include "platform/engine/Handle.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/Selectable.h"

namespace Platform::UI {

class RectTransform;

// Which way a slider's value grows across its rectangle.
enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// A value in a range, shown by a fill that covers the matching part of the
// slider, and set by pressing or dragging along it while interactable. The
// value always lies in the range (rounded when `wholeNumbers`); a change of the
// range moves it into the new one. `onValueChanged` is raised when it changes.
class Slider : public Selectable, public IPointerDownHandler, public IDragHandler {
public:
    Event<float> onValueChanged;

    float minValue() const { return minValue_; }
    float maxValue() const { return maxValue_; }
    // A maximum below the minimum makes the range the minimum alone.
    void SetMinValue(float value);
    void SetMaxValue(float value);
    bool wholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool value);

    float value() const { return value_; }
    // Cut to the range; not-a-number values are ignored.
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    // The value's place in the range, 0..1 (0 when the range is a single value).
    float normalizedValue() const;
    void SetNormalizedValue(float value);

    SliderDirection direction() const { return direction_; }
    void SetDirection(SliderDirection direction);

    // A child rectangle stretched from the slider's start to the value's place.
    void SetFillRect(RectTransform* fill);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    void Set(float value, bool notify);
    float Clamp(float value) const;
    void UpdateFill() const;
    void SetFromPointer(const PointerEvent& event);

    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    float value_ = 0.0f;
    bool wholeNumbers_ = false;
    SliderDirection direction_ = SliderDirection::LeftToRight;
    Handle<RectTransform> fill_;
};

}  // namespace Platform::UI

// The enumerations' names, as template files write them.
template <>
struct Platform::EnumInfo<Platform::UI::SliderDirection> {
    using E = Platform::UI::SliderDirection;
    static constexpr std::array members{
        EnumMember<E>{E::LeftToRight, "LeftToRight"},
        EnumMember<E>{E::RightToLeft, "RightToLeft"},
        EnumMember<E>{E::BottomToTop, "BottomToTop"},
        EnumMember<E>{E::TopToBottom, "TopToBottom"},
    };
};
