#pragma once

#include <array>

#include "platform/core/EnumInfo.h"
#include "platform/engine/Component.h"
#include "platform/math/Vector.h"

namespace Platform::UI {

class RectTransform;

enum class LayoutAxis { Horizontal, Vertical };

// Where children sit across the layout's axis: at the top (or left), centred,
// or at the bottom (or right).
enum class ChildAlignment { Start, Center, End };

struct LayoutPadding {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
};

// Lines up the active children of its object one after another, left to right
// or top to bottom, each at its own size, with `spacing` between them. A child
// under an enabled layout group is placed by it: its anchored position follows
// from its place in the line, and moves of its own are undone.
class LayoutGroup : public Component {
public:
    LayoutAxis axis() const { return axis_; }
    void SetAxis(LayoutAxis axis) { axis_ = axis; }
    float spacing() const { return spacing_; }
    void SetSpacing(float spacing) { spacing_ = spacing; }
    const LayoutPadding& padding() const { return padding_; }
    void SetPadding(LayoutPadding padding) { padding_ = padding; }
    ChildAlignment childAlignment() const { return alignment_; }
    void SetChildAlignment(ChildAlignment alignment) { alignment_ = alignment; }

    // Where `child`'s pivot goes, in this object's local space. A child that
    // takes no place (inactive, or not a child) goes to the line's start.
    Vec2 SlotPositionOf(const RectTransform& child) const;

private:
    LayoutAxis axis_ = LayoutAxis::Vertical;
    float spacing_ = 0.0f;
    LayoutPadding padding_;
    ChildAlignment alignment_ = ChildAlignment::Start;
};

}  // namespace Platform::UI

// The enumerations' names, as template files write them.
template <>
struct Platform::EnumInfo<Platform::UI::LayoutAxis> {
    using E = Platform::UI::LayoutAxis;
    static constexpr std::array members{
        EnumMember<E>{E::Horizontal, "Horizontal"},
        EnumMember<E>{E::Vertical, "Vertical"},
    };
};
template <>
struct Platform::EnumInfo<Platform::UI::ChildAlignment> {
    using E = Platform::UI::ChildAlignment;
    static constexpr std::array members{
        EnumMember<E>{E::Start, "Start"},
        EnumMember<E>{E::Center, "Center"},
        EnumMember<E>{E::End, "End"},
    };
};
