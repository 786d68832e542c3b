#include "platform/ui/Canvas.h"

#include <cmath>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"

namespace Platform::UI {
namespace {

Canvas* CanvasAbove(const Transform& transform) {
    for (const Transform* above = transform.parent(); above != nullptr; above = above->parent()) {
        if (auto* canvas = above->gameObject().GetComponent<Canvas>()) {
            return canvas;
        }
    }
    return nullptr;
}

float ScreenWidth() {
    return static_cast<float>(Screen::width());
}
float ScreenHeight() {
    return static_cast<float>(Screen::height());
}

}  // namespace

float Canvas::scaleFactor() const {
    if (scaleMode_ == CanvasScaleMode::ConstantPixelSize) {
        return scaleFactor_;
    }
    // Blending in log space keeps a screen twice as wide and half as high at
    // the reference scale when matching both sides equally.
    const float widthScale = std::log2(ScreenWidth() / referenceResolution_.x);
    const float heightScale = std::log2(ScreenHeight() / referenceResolution_.y);
    return std::exp2(widthScale + (heightScale - widthScale) * matchWidthOrHeight_);
}

void Canvas::SetScaleFactor(float factor) {
    if (std::isfinite(factor) && factor > 0.0f) {
        scaleFactor_ = factor;
    }
}

void Canvas::SetConstantPixelSize(float factor) {
    scaleMode_ = CanvasScaleMode::ConstantPixelSize;
    SetScaleFactor(factor);
}

void Canvas::SetScaleWithScreenSize(Vec2 referenceResolution, float matchWidthOrHeight) {
    if (!(referenceResolution.x > 0.0f && referenceResolution.y > 0.0f) ||
        !std::isfinite(matchWidthOrHeight)) {
        return;
    }
    scaleMode_ = CanvasScaleMode::ScaleWithScreenSize;
    referenceResolution_ = referenceResolution;
    matchWidthOrHeight_ = std::fmin(std::fmax(matchWidthOrHeight, 0.0f), 1.0f);
}

bool Canvas::isRootCanvas() const {
    return CanvasAbove(transform()) == nullptr;
}

Canvas& Canvas::rootCanvas() {
    Canvas* root = this;
    while (Canvas* above = CanvasAbove(root->transform())) {
        root = above;
    }
    return *root;
}

Canvas& Canvas::sortingCanvas() {
    Canvas* canvas = this;
    while (!canvas->overrideSorting_) {
        Canvas* above = CanvasAbove(canvas->transform());
        if (above == nullptr) {
            break;
        }
        canvas = above;
    }
    return *canvas;
}

RectTransform& Canvas::rectTransform() const {
    return RectTransform::Ensure(gameObject());
}

Vec2 Canvas::canvasSize() const {
    if (DrivesItsRect()) {
        const float factor = scaleFactor();
        return {ScreenWidth() / factor, ScreenHeight() / factor};
    }
    return rectTransform().size();
}

bool Canvas::IsShown() const {
    if (!isActiveAndEnabled()) {
        return false;
    }
    for (const Canvas* above = CanvasAbove(transform()); above != nullptr;
         above = CanvasAbove(above->transform())) {
        if (!above->enabled()) {
            return false;
        }
    }
    return true;
}

std::optional<Vec2> Canvas::ScreenToCanvasWorld(Vec2 pixel) const {
    const Canvas* root = this;
    while (const Canvas* above = CanvasAbove(root->transform())) {
        root = above;
    }
    const ICanvasCamera* camera = root->LiveCamera();
    if (camera != nullptr && root->renderMode_ != RenderMode::ScreenSpaceOverlay) {
        const Vec3 world = camera->ScreenToWorldPoint(pixel);
        return Vec2{world.x, world.y};
    }
    if (root->renderMode_ == RenderMode::WorldSpace) {
        return std::nullopt;
    }
    return pixel;
}

void Canvas::UpdateLayout() {
    // Depth first, parents before children, handing each child the rectangle
    // its parent was just laid out in.
    const RectTransform& own = rectTransform();
    own.Sync();
    // Taken out for the pass, so that a pass started from inside this one works
    // on a list of its own.
    std::vector<PendingLayout> pending = std::exchange(layoutQueue_, {});
    pending.clear();
    auto pushChildren = [&pending](const Transform& node, Rect rect) {
        const auto& children = node.children();
        if (children.empty()) {
            return;
        }
        // The node's layout group places its active children: looked up once for
        // all of them, as RectTransform::DrivingLayoutGroup finds it for each.
        const LayoutGroup* group = RectTransform::EnabledLayoutGroupOn(node.gameObject());
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            pending.push_back({*it, rect, (*it)->gameObject().activeSelf() ? group : nullptr});
        }
    };
    pushChildren(transform(), own.rect());
    while (!pending.empty()) {
        const PendingLayout current = pending.back();
        pending.pop_back();
        const auto* rect = current.node->gameObject().GetComponent<RectTransform>();
        // Below an object without a rectangle there is no rectangle to fill.
        pushChildren(*current.node,
                     rect == nullptr ? Rect{} : rect->LayOutIn(current.parentRect, current.group));
    }
    layoutQueue_ = std::move(pending);
}

void Canvas::OnCreated() {
    // Placed at once, so that world positions given to its widgets before the
    // first layout pass land where they are meant to.
    RectTransform::Ensure(gameObject()).ApplyLayout();
}

void Canvas::OnAfterFrame() {
    if (isRootCanvas()) {
        UpdateLayout();
    }
}

bool Canvas::DrivesItsRect() const {
    return renderMode_ != RenderMode::WorldSpace && isRootCanvas();
}

ICanvasCamera* Canvas::LiveCamera() const {
    return worldCamera_.Get();
}

void Canvas::PlaceRoot(Transform& transform) const {
    const Vec2 centrePixel{ScreenWidth() * 0.5f, ScreenHeight() * 0.5f};
    Vec3 centre{centrePixel.x, centrePixel.y, 0.0f};
    float worldUnitsPerPixel = 1.0f;
    if (const ICanvasCamera* camera = LiveCamera();
        camera != nullptr && renderMode_ == RenderMode::ScreenSpaceCamera) {
        centre = camera->ScreenToWorldPoint(centrePixel);
        const Vec3 nextPixel = camera->ScreenToWorldPoint({centrePixel.x + 1.0f, centrePixel.y});
        worldUnitsPerPixel = std::hypot(nextPixel.x - centre.x, nextPixel.y - centre.y);
    }
    const float worldScale = scaleFactor() * worldUnitsPerPixel;

    const Transform* parent = transform.parent();
    if (parent == nullptr) {
        transform.SetLocalPosition(centre);
        transform.SetLocalRotation(0.0f);
        transform.SetLocalScale({worldScale, worldScale, 1.0f});
        return;
    }
    // Undo whatever the objects above do, so the canvas sits on the screen.
    const Vec3 parentScale = parent->lossyScale();
    auto divide = [](float value, float by) { return by == 0.0f ? value : value / by; };
    transform.SetLocalPosition(parent->InverseTransformPoint(centre));
    transform.SetLocalRotation(-parent->rotation());
    transform.SetLocalScale({divide(worldScale, parentScale.x), divide(worldScale, parentScale.y), 1.0f});
}

}  // namespace Platform::UI
