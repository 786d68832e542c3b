#pragma once

#include <SDL.h>

#include <array>
#include <vector>

#include "platform/math/Vector.h"
#include "platform/render/OverlayPainter.h"
#include "platform/ui/RichTextParser.h"
#include "platform/ui/Text.h"

namespace Platform::Sdl {

class FontLibrary;
class SpriteLibrary;
class TextTextures;

// Four corners of a drawn rectangle in screen pixels (origin at the lower
// left), in the order RectTransform gives them: bottom-left, top-left,
// top-right, bottom-right. It may be turned, scaled or sheared.
using Quad = std::array<Vec2, 4>;

// The axis-aligned quad of `area`.
Quad QuadOf(Rect area);

// The drawing calls of the renderer, on one SDL renderer whose output is the
// screen: screen pixels count up from the bottom, SDL's rows down from the
// top, and the painter turns one into the other. Colours tint textures
// (white draws a texture as it is) and are blended over what is drawn.
class SdlPainter : public IOverlayPainter {
public:
    SdlPainter(SDL_Renderer& renderer, SpriteLibrary& sprites, const FontLibrary& fonts, TextTextures& texts);

    // The screen's size in pixels; set before every frame.
    void SetScreenSize(Vec2 size) { screen_ = size; }
    Vec2 screenSize() const override { return screen_; }

    // Fills the whole screen (the renderer's viewport) with `color`, blending nothing.
    void Clear(Color color);

    // `texture` stretched over `quad` (null: a plain quad of the colour).
    void DrawQuad(SDL_Texture* texture, const Quad& quad, Color color, bool flipX = false);
    // The part of `quad` inside `polygon`, a fan around its first point given
    // in the quad's unit space (0..1, origin at the lower left); the texture
    // is cut the same way, not squeezed.
    void DrawPolygon(SDL_Texture* texture, const Quad& quad, const std::vector<Vec2>& polygon, Color color);
    // Rich-text runs set in `quad`; font sizes are in units of
    // `pixelsPerUnit` pixels.
    void DrawRuns(const std::vector<UI::TextRun>& runs, const Quad& quad, float pixelsPerUnit, bool wordWrap,
                  UI::TextAlignment alignment);

    void FillRect(Rect area, Color color) override;
    void StrokeRect(Rect area, Color color, float thickness = 1.0f) override;
    void DrawSprite(std::string_view sprite, Rect area, Color tint = {}) override;
    void DrawText(std::string_view text, Rect area, float fontSize, Color color,
                  UI::TextAlignment alignment = UI::TextAlignment::Center) override;

    SpriteLibrary& sprites() { return sprites_; }

private:
    SDL_Vertex Vertex(Vec2 screen, SDL_Color color, Vec2 uv) const;
    void Submit(SDL_Texture* texture, const std::vector<SDL_Vertex>& vertices,
                const std::vector<int>& indices);

    SDL_Renderer& renderer_;
    SpriteLibrary& sprites_;
    const FontLibrary& fonts_;
    TextTextures& texts_;
    Vec2 screen_{};
    // Reused between calls, so drawing does not allocate once warmed up.
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace Platform::Sdl
