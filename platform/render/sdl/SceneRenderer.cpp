/*
 * A frame is drawn by walking one ordered list of world renderers and canvas graphics, turning
 * each item's corners into screen pixels and handing them to the painter. Draw sets the screen
 * size first, because the painter needs it to flip y, then clears, draws the items in list order
 * and paints the overlays last. DrawWorld and DrawGraphic find the concrete type by dynamic_cast,
 * and a type they do not know draws nothing. Sprites, fonts and text textures are members that the
 * painter shares by reference.
 */
#include "platform/render/sdl/SceneRenderer.h"

#include <array>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/FillGeometry.h"
#include "platform/render/FrameDrawOrder.h"
#include "platform/render/OverlayStack.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/ScreenProjection.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"

namespace Platform::Sdl {
namespace {

// Behind the world when the scene has no camera.
constexpr Color kNoCameraBackground{0.1f, 0.1f, 0.12f, 1.0f};

Quad Project(const ScreenProjection& projection, const std::array<Vec3, 4>& corners) {
    return {projection.ToScreen(corners[0]), projection.ToScreen(corners[1]), projection.ToScreen(corners[2]),
            projection.ToScreen(corners[3])};
}

}  // namespace

// Members are built in the order the header declares them: the libraries start before the fonts
// open, and the painter comes last because it refers to the other three. Destruction runs
// backwards, so fonts are closed before SDL_ttf shuts down. Keep that order when adding members.
SceneRenderer::SceneRenderer(SDL_Renderer& renderer, RendererAssets assets)
    : fonts_(std::move(assets.fonts)),
      sprites_(renderer, std::move(assets.spritesFolder)),
      texts_(renderer, fonts_),
      painter_(renderer, sprites_, fonts_, texts_) {}

void SceneRenderer::Draw(const Scene& scene, const OverlayStack* overlays) {
    texts_.BeginFrame();
    // Set on every call, since DrawOverlays may have left a different size behind.
    painter_.SetScreenSize(
        {static_cast<float>(UI::Screen::width()), static_cast<float>(UI::Screen::height())});
    const Camera* camera = Camera::Main(scene);
    painter_.Clear(camera != nullptr ? camera->backgroundColor() : kNoCameraBackground);

    for (const FrameDrawItem& item : CollectFrameDrawOrder(scene)) {
        if (item.world != nullptr) {
            DrawWorld(*item.world, scene);
        } else if (item.graphic.graphic != nullptr) {
            DrawGraphic(item.graphic, scene);
        }
    }
    if (overlays != nullptr) {
        overlays->Paint(painter_);
    }
}

void SceneRenderer::DrawOverlays(const OverlayStack& overlays, Vec2 displaySize) {
    // Nothing is cleared here, so the overlays go over whatever the target already shows.
    painter_.SetScreenSize(displaySize);
    overlays.Paint(painter_);
}

void SceneRenderer::DrawWorld(const WorldRenderer& renderer, const Scene& scene) {
    const ScreenProjection projection = ScreenProjection::ForWorld(scene);
    if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(&renderer)) {
        painter_.DrawQuad(sprites_.Get(sprite->sprite()), Project(projection, sprite->WorldCorners()),
                          sprite->color(), sprite->flipX());
        return;
    }
    if (const auto* effect = dynamic_cast<const ParticleEffect*>(&renderer)) {
        SDL_Texture* texture = sprites_.Get(effect->burst().sprite);
        const Vec2 scale = projection.pixelsPerUnit();
        for (const Particle& particle : effect->particles()) {
            const Vec2 centre = projection.ToScreen(particle.position);
            // A particle is an upright square in world units, scaled on each axis. With size 0.2
            // and 100 pixels per unit the half width is 10, so a centre at x 300 gives a quad from
            // 290 to 310.
            const float halfWidth = particle.size * scale.x * 0.5f;
            const float halfHeight = particle.size * scale.y * 0.5f;
            painter_.DrawQuad(
                texture, QuadOf({centre.x - halfWidth, centre.y - halfHeight, 2 * halfWidth, 2 * halfHeight}),
                particle.color);
        }
    }
}

void SceneRenderer::DrawGraphic(const UI::DrawnGraphic& drawn, const Scene& scene) {
    const UI::Graphic& graphic = *drawn.graphic;
    const UI::RectTransform* rect = graphic.rectTransform();
    if (rect == nullptr) {
        return;
    }
    std::array<Vec3, 4> corners{};
    rect->GetWorldCorners(corners);
    const Quad quad = Project(ScreenProjection::ForCanvas(*drawn.canvas, scene), corners);

    if (const auto* image = dynamic_cast<const UI::Image*>(&graphic)) {
        SDL_Texture* texture = sprites_.Get(image->sprite());
        // A filled image draws only the polygon of its fill shape; other types cover the whole
        // quad.
        if (image->type() == UI::ImageType::Filled) {
            painter_.DrawPolygon(texture, quad, FillPolygon(image->fillShape()), image->color());
        } else {
            painter_.DrawQuad(texture, quad, image->color());
        }
        return;
    }
    if (const auto* text = dynamic_cast<const UI::Text*>(&graphic)) {
        const float unitsWide = rect->rect().width;
        // The length of the top edge, not its x extent, so turned text keeps its size. A rectangle
        // 200 units wide that covers 300 pixels gives 1.5 pixels per unit, and font size 24 then
        // means 36 pixels.
        const Vec2 top = quad[2] - quad[1];
        const float pixelsWide = std::hypot(top.x, top.y);
        // Stops a division by zero below; written with a negation so that NaN is turned away too.
        if (!(unitsWide > 0.0f) || !(pixelsWide > 0.0f)) {
            return;
        }
        // Tested inside the Text branch because rich text also passes as Text, and the plain
        // branch would draw it as a single run.
        if (const auto* rich = dynamic_cast<const UI::RichText*>(text)) {
            painter_.DrawRuns(rich->runs(), quad, pixelsWide / unitsWide, text->wordWrap(),
                              text->alignment());
        } else {
            // Plain text becomes a single run with one colour and size, so both kinds share the
            // same layout and drawing.
            const std::vector<UI::TextRun> runs{{text->text(), {}, {text->color(), text->fontSize()}}};
            painter_.DrawRuns(runs, quad, pixelsWide / unitsWide, text->wordWrap(), text->alignment());
        }
    }
}

}  // namespace Platform::Sdl
