#pragma once

#include <string>
#include <string_view>

#include "framework/ui/elements/UIElement.h"
#include "platform/engine/Handle.h"
#include "platform/math/Vector.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Platform {
class Transform;
}

namespace Common::Views {

// A highlight over one rectangle of the screen: a mask image fitted to the
// target's rectangle, and a pointer placed beside it in a direction, turned to
// point away from the mask. It follows its target every frame.
class BlackoutUIElement : public Modules::UI::Elements::UIElement {
public:
    static constexpr std::string_view TYPE_TAG = "BlackoutUIElement";

    // Moves the element under `parent`, keeping its local placement.
    void SetParent(Platform::Transform& parent);
    // The mask image's pixels-per-unit multiplier.
    void SetPixels(float factor);
    // The mask image's sprite.
    void SetImage(const std::string& sprite);
    // Which side of the target the pointer stands on, per axis (-1 .. 1).
    void SetPointerDirection(Platform::Vec2 direction) { direction_ = direction; }
    void SetCanvas(Platform::UI::Canvas& canvas);
    // The rectangle to highlight; followed every frame while it exists.
    void SetTarget(Platform::UI::RectTransform& target);
    // Centres the mask on `rect` (world units) and sizes it to the rect times
    // `ScaleFactor()`, in canvas units.
    void SetRect(Platform::Rect rect);

    float ScaleFactor() const { return scaleFactor_; }
    Platform::UI::Image* MaskImage() const { return maskImage_.Get(); }
    Platform::UI::RectTransform* Target() const { return target_.Get(); }
    Platform::Vec2 Direction() const { return direction_; }
    Platform::UI::RectTransform* PointerTransform() const { return pointerTransform_.Get(); }
    Platform::UI::Canvas* Canvas() const { return canvas_.Get(); }

    // Template data, set when the element's object is built (the blackout
    // rectangle is kept and not read).
    void SetScaleFactor(float scaleFactor) { scaleFactor_ = scaleFactor; }
    void SetMaskImage(Platform::UI::Image& maskImage);
    void SetPointerTransform(Platform::UI::RectTransform& pointerTransform);
    void SetBlackoutTransform(Platform::UI::RectTransform& blackoutTransform);

protected:
    // While the target exists: fits the mask to the target's world rectangle,
    // places the pointer beside it by the direction and turns it.
    void OnUpdate() override;

private:
    // Pixels per canvas unit of the canvas; 1 without one.
    float CanvasScale() const;

    float scaleFactor_ = 1.1f;
    Platform::Handle<Platform::UI::Image> maskImage_;
    Platform::Handle<Platform::UI::RectTransform> pointerTransform_;
    Platform::Handle<Platform::UI::RectTransform> blackoutTransform_;  // editor data; not read
    Platform::Handle<Platform::UI::Canvas> canvas_;
    Platform::Handle<Platform::UI::RectTransform> target_;
    Platform::Vec2 direction_{};
};

}  // namespace Common::Views
