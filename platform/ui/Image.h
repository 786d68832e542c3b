#pragma once

#include <array>
#include <string>
#include <utility>

#include "platform/core/EnumInfo.h"
#include "platform/math/Vector.h"
#include "platform/ui/Graphic.h"

namespace Platform::UI {

enum class ImageType { Simple, Filled };

// How a filled image shows its fill amount.
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

// Where a fill starts, by method. Horizontal: 0 left, 1 right. Vertical:
// 0 bottom, 1 top. Radial90 (the corner it turns about): 0 bottom-left,
// 1 top-left, 2 top-right, 3 bottom-right. Radial180 (the edge it turns about):
// 0 bottom, 1 left, 2 top, 3 right. Radial360 (where the sweep starts):
// 0 bottom, 1 right, 2 top, 3 left.
using FillOrigin = int;

// The visible part of a filled image, in its rectangle's normalised space
// (0..1 on both axes, origin at the lower left).
struct FillShape {
    FillMethod method = FillMethod::Horizontal;
    // Linear fills: the visible part of the rectangle.
    Rect visible{0.0f, 0.0f, 1.0f, 1.0f};
    // Radial fills: the wedge's centre, the angle of its first edge (degrees,
    // counter-clockwise from the +x axis) and its signed sweep (negative
    // is clockwise). A full sweep is 90, 180 or 360 degrees by method.
    Vec2 centre{0.5f, 0.5f};
    float startDegrees = 0.0f;
    float sweepDegrees = 0.0f;
};

// A sprite drawn in the object's rectangle, tinted by the colour; a filled
// image shows only a part of it, given by its fill amount.
class Image : public Graphic {
public:
    // The sprite's name in the sprite assets; empty draws a plain rectangle.
    const std::string& sprite() const { return sprite_; }
    void SetSprite(std::string name) { sprite_ = std::move(name); }

    ImageType type() const { return type_; }
    void SetType(ImageType type) { type_ = type; }

    // Between 0 and 1; other values are cut to that range (not-a-number reads as 0).
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method) { fillMethod_ = method; }
    // An origin out of the method's range fills from origin 0.
    FillOrigin fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(FillOrigin origin) { fillOrigin_ = origin; }
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool clockwise) { fillClockwise_ = clockwise; }

    // Scales how large the sprite's pixels are drawn (for sliced sprites).
    float pixelsPerUnitMultiplier() const { return pixelsPerUnitMultiplier_; }
    void SetPixelsPerUnitMultiplier(float factor);

    // The visible part; the whole rectangle (a linear shape) unless the image is filled.
    FillShape fillShape() const;

protected:
    // An image can be copied: every value above.
    std::shared_ptr<Component> NewOfSameClass() const override;
    void CopyFrom(const Component& source, const Counterpart& counterpart) override;

private:
    std::string sprite_;
    ImageType type_ = ImageType::Simple;
    float fillAmount_ = 1.0f;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    FillOrigin fillOrigin_ = 0;
    bool fillClockwise_ = true;
    float pixelsPerUnitMultiplier_ = 1.0f;
};

}  // namespace Platform::UI

// The enumerations' names, as template files write them.
template <>
struct Platform::EnumInfo<Platform::UI::ImageType> {
    using E = Platform::UI::ImageType;
    static constexpr std::array members{
        EnumMember<E>{E::Simple, "Simple"},
        EnumMember<E>{E::Filled, "Filled"},
    };
};
template <>
struct Platform::EnumInfo<Platform::UI::FillMethod> {
    using E = Platform::UI::FillMethod;
    static constexpr std::array members{
        EnumMember<E>{E::Horizontal, "Horizontal"}, EnumMember<E>{E::Vertical, "Vertical"},
        EnumMember<E>{E::Radial90, "Radial90"},     EnumMember<E>{E::Radial180, "Radial180"},
        EnumMember<E>{E::Radial360, "Radial360"},
    };
};
