/*
 * Fits a mask image over a target rectangle and sets a pointer beside it. OnUpdate drives the
 * work: it reads the target's world rectangle, has SetRect place and size the mask, then derives
 * the pointer's position and angle from the mask as just fitted. World positions and canvas-unit
 * sizes meet here, and CanvasScale converts between them. The parts are held by handles, so a
 * setter or a frame that finds its part gone skips that step.
 */
#include "game/features/common/views/BlackoutUIElement.h"

#include <cmath>
#include <numbers>

#include "framework/core/extensions/CommonExtensions.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace Common::Views {

void BlackoutUIElement::SetParent(Platform::Transform& parent) {
    transform().SetParent(&parent, false);
}

void BlackoutUIElement::SetPixels(float factor) {
    if (Platform::UI::Image* mask = maskImage_.Get()) {
        mask->SetPixelsPerUnitMultiplier(factor);
    }
}

void BlackoutUIElement::SetImage(const std::string& sprite) {
    if (Platform::UI::Image* mask = maskImage_.Get()) {
        mask->SetSprite(sprite);
    }
}

void BlackoutUIElement::SetCanvas(Platform::UI::Canvas& canvas) {
    canvas_ = canvas.GetHandle<Platform::UI::Canvas>();
}

void BlackoutUIElement::SetMaskImage(Platform::UI::Image& maskImage) {
    maskImage_ = maskImage.GetHandle<Platform::UI::Image>();
}

void BlackoutUIElement::SetPointerTransform(Platform::UI::RectTransform& pointerTransform) {
    pointerTransform_ = pointerTransform.GetHandle<Platform::UI::RectTransform>();
}

void BlackoutUIElement::SetBlackoutTransform(Platform::UI::RectTransform& blackoutTransform) {
    blackoutTransform_ = blackoutTransform.GetHandle<Platform::UI::RectTransform>();
}

void BlackoutUIElement::SetTarget(Platform::UI::RectTransform& target) {
    target_ = target.GetHandle<Platform::UI::RectTransform>();
}

void BlackoutUIElement::SetRect(Platform::Rect rect) {
    Platform::UI::Image* mask = maskImage_.Get();
    if (mask == nullptr) {
        return;
    }
    // The position is the centre of the rect in world units, since x and y are its lower corner;
    // this places the mask rightly only with a centred pivot.
    mask->transform().SetPosition({rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f, 0.0f});
    if (Platform::UI::RectTransform* maskRect = mask->rectTransform()) {
        // Dividing by the canvas scale turns world units into canvas units. A 200 x 100 rect with
        // factor 1.1 on a canvas scaled by 2 gives a size of 110 x 55.
        const float scale = scaleFactor_ / CanvasScale();
        maskRect->SetSizeDelta({rect.width * scale, rect.height * scale});
    }
}

void BlackoutUIElement::OnUpdate() {
    const Platform::UI::RectTransform* target = target_.Get();
    if (target == nullptr) {
        return;
    }
    const Platform::Rect rect = Modules::Common::Extensions::CommonExtensions::GetWorldRect(*target);
    SetRect(rect);
    Platform::UI::Image* mask = maskImage_.Get();
    Platform::UI::RectTransform* pointer = pointerTransform_.Get();
    if (mask == nullptr || pointer == nullptr || mask->rectTransform() == nullptr) {
        return;
    }
    // Read after SetRect, so the pointer is placed against this frame's mask size.
    const Platform::Rect maskRect = mask->rectTransform()->rect();
    const Platform::Rect pointerRect = pointer->rect();
    const float scale = CanvasScale();
    Platform::Transform& pointerTransform = pointer->transform();
    // Half of both sizes, scaled back to world units, makes the edges touch: mask width 110,
    // pointer width 40, scale 2 and direction x 1 put the pointer 150 to the right of the centre.
    pointerTransform.SetPosition(
        {rect.x + rect.width * 0.5f + scale * (maskRect.width + pointerRect.width) * direction_.x * 0.5f,
         rect.y + rect.height * 0.5f + scale * (maskRect.height + pointerRect.height) * direction_.y * 0.5f,
         0.0f});
    // Turn the pointer so that its right axis runs from the mask to the pointer.
    const Platform::Vec3 from = mask->transform().position();
    const Platform::Vec3 to = pointerTransform.position();
    // With a zero direction both centres coincide and there is no angle to take, so the last
    // rotation stays.
    if (from.x == to.x && from.y == to.y) {
        return;
    }
    const float degrees = std::atan2(to.y - from.y, to.x - from.x) * 180.0f / std::numbers::pi_v<float>;
    const Platform::Transform* parent = pointerTransform.parent();
    // The angle is in world space, so the parent's rotation is taken off: 90 degrees under a
    // parent turned by 30 becomes 60 locally.
    pointerTransform.SetLocalRotation(degrees - (parent != nullptr ? parent->rotation() : 0.0f));
}

float BlackoutUIElement::CanvasScale() const {
    const Platform::UI::Canvas* canvas = canvas_.Get();
    return canvas != nullptr ? canvas->scaleFactor() : 1.0f;
}

}  // namespace Common::Views
