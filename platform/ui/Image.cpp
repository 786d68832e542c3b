/*
 * Turns an image's fill settings into the part of its rectangle that shows. The setters bring the
 * amount and the pixel scale into range before storing them, while the origin is judged against
 * the method only when fillShape runs. Linear methods then give a sub-rectangle; radial ones scale
 * the wedge from FullWedge by the amount.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>

namespace Platform::UI {
namespace {

int OriginCount(FillMethod method) {
    return method == FillMethod::Horizontal || method == FillMethod::Vertical ? 2 : 4;
}

// The end stays above the start in each table row, even past 360, so that their difference is the
// full sweep: 270 to 450 gives 180.
struct Wedge {
    Vec2 centre;
    float fromDegrees;  // the counter-clockwise sweep runs from here...
    float toDegrees;    // ...to here
};

// The full wedge each radial method and origin can show.
Wedge FullWedge(FillMethod method, FillOrigin origin) {
    // The origin indexes the tables unchecked, so the caller must first bring it below
    // OriginCount.
    switch (method) {
        case FillMethod::Radial90: {
            constexpr Wedge corners[] = {
                {{0, 0}, 0, 90}, {{0, 1}, 270, 360}, {{1, 1}, 180, 270}, {{1, 0}, 90, 180}};
            return corners[origin];
        }
        case FillMethod::Radial180: {
            constexpr Wedge edges[] = {
                {{0.5f, 0}, 0, 180}, {{0, 0.5f}, 270, 450}, {{0.5f, 1}, 180, 360}, {{1, 0.5f}, 90, 270}};
            return edges[origin];
        }
        default: {
            constexpr float starts[] = {270, 0, 90, 180};
            return {{0.5f, 0.5f}, starts[origin], starts[origin] + 360};
        }
    }
}

}  // namespace

std::shared_ptr<Component> Image::NewOfSameClass() const {
    return std::make_shared<Image>();
}

void Image::CopyFrom(const Component& source, const Counterpart& /*counterpart*/) {
    const auto& image = static_cast<const Image&>(source);
    CopyGraphicFrom(image);
    sprite_ = image.sprite_;
    type_ = image.type_;
    fillAmount_ = image.fillAmount_;
    fillMethod_ = image.fillMethod_;
    fillOrigin_ = image.fillOrigin_;
    fillClockwise_ = image.fillClockwise_;
    pixelsPerUnitMultiplier_ = image.pixelsPerUnitMultiplier_;
}

void Image::SetFillAmount(float amount) {
    // std::clamp alone would let not-a-number through, as its comparisons with it are false.
    fillAmount_ = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
}

void Image::SetPixelsPerUnitMultiplier(float factor) {
    // A zero, negative or non-finite factor is ignored and the previous one stays.
    if (std::isfinite(factor) && factor > 0.0f) {
        pixelsPerUnitMultiplier_ = factor;
    }
}

FillShape Image::fillShape() const {
    FillShape shape;
    if (type_ != ImageType::Filled) {
        return shape;
    }
    shape.method = fillMethod_;
    // An origin of 3 reads as 0 under Horizontal, but the stored value is kept and counts again
    // under a radial method.
    const FillOrigin origin = fillOrigin_ >= 0 && fillOrigin_ < OriginCount(fillMethod_) ? fillOrigin_ : 0;
    const float amount = fillAmount_;
    switch (fillMethod_) {
        case FillMethod::Horizontal:
            // Filling from the right at 0.25 gives x 0.75 and width 0.25.
            shape.visible = {origin == 0 ? 0.0f : 1.0f - amount, 0.0f, amount, 1.0f};
            return shape;
        case FillMethod::Vertical:
            shape.visible = {0.0f, origin == 0 ? 0.0f : 1.0f - amount, 1.0f, amount};
            return shape;
        default: {
            const Wedge wedge = FullWedge(fillMethod_, origin);
            const float full = wedge.toDegrees - wedge.fromDegrees;
            shape.centre = wedge.centre;
            // Clockwise fills start from the wedge's counter-clockwise edge.
            shape.startDegrees = std::fmod(fillClockwise_ ? wedge.toDegrees : wedge.fromDegrees, 360.0f);
            // Radial180 at origin 1, clockwise, amount 0.5: the start 450 wraps to 90 and the
            // sweep is -90.
            shape.sweepDegrees = (fillClockwise_ ? -full : full) * amount;
            return shape;
        }
    }
}

}  // namespace Platform::UI
