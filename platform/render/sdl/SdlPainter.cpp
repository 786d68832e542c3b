/*
 * Shapes, sprites and text all end up as quads or polygons in screen pixels with y up, which are
 * flipped to SDL's y down just before they are submitted. DrawQuad is the centre of it: the
 * overlay calls and each piece of laid-out text go through it, and it picks between SDL's
 * rectangle calls and triangles. The flip uses the stored screen size, so SetScreenSize must come
 * before any drawing. Blending of plain rectangles relies on the draw mode that Clear leaves set.
 */
#include "platform/render/sdl/SdlPainter.h"

#include <algorithm>
#include <cmath>

#include "platform/render/TextLayout.h"
#include "platform/render/sdl/FontLibrary.h"
#include "platform/render/sdl/SpriteLibrary.h"
#include "platform/render/sdl/TextTextures.h"

namespace Platform::Sdl {
namespace {

// Maps 0..1 to 0..255, rounding to nearest: 0.5 gives 127.5 and so 128. Negative values and NaN
// become 0, and values above 1 are capped before the cast, which would otherwise wrap.
Uint8 Channel(float value) {
    if (!(value > 0.0f)) {
        return 0;
    }
    return static_cast<Uint8>(std::lround(std::min(value, 1.0f) * 255.0f));
}

SDL_Color ToSdl(Color color) {
    return {Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
}

float Length(Vec2 v) {
    return std::hypot(v.x, v.y);
}

// The point at (u, v) of the quad's unit space (v up), on the parallelogram
// spanned from its bottom-left corner.
Vec2 PointIn(const Quad& quad, Vec2 unit) {
    // Two edges from the bottom-left corner are enough, so the top-right corner is not read. Unit
    // (0.5, 1) gives the middle of the top edge.
    const Vec2 right = quad[3] - quad[0];
    const Vec2 up = quad[1] - quad[0];
    return quad[0] + right * unit.x + up * unit.y;
}

// Corners of a rectangle that is neither turned nor mirrored, to within a
// hundredth of a pixel (transforms leave rounding in upright corners too).
bool IsUpright(const Quad& quad) {
    constexpr float kPixelSlack = 0.01f;
    const auto same = [](float a, float b) { return std::abs(a - b) <= kPixelSlack; };
    // The last two comparisons turn away mirrored and empty quads, which then take the triangle
    // path; a rectangle call cannot express a negative size.
    return same(quad[0].x, quad[1].x) && same(quad[2].x, quad[3].x) && same(quad[0].y, quad[3].y) &&
           same(quad[1].y, quad[2].y) && quad[3].x > quad[0].x && quad[1].y > quad[0].y;
}

}  // namespace

Quad QuadOf(Rect area) {
    return {Vec2{area.x, area.y}, Vec2{area.x, area.yMax()}, Vec2{area.xMax(), area.yMax()},
            Vec2{area.xMax(), area.y}};
}

SdlPainter::SdlPainter(SDL_Renderer& renderer, SpriteLibrary& sprites, const FontLibrary& fonts,
                       TextTextures& texts)
    : renderer_(renderer), sprites_(sprites), fonts_(fonts), texts_(texts) {}

// On a screen 600 pixels high, y 100 becomes row 500. Texture coordinates pass through unchanged,
// so callers give them with v already running down.
SDL_Vertex SdlPainter::Vertex(Vec2 screen, SDL_Color color, Vec2 uv) const {
    return {SDL_FPoint{screen.x, screen_.y - screen.y}, color, SDL_FPoint{uv.x, uv.y}};
}

void SdlPainter::Submit(SDL_Texture* texture, const std::vector<SDL_Vertex>& vertices,
                        const std::vector<int>& indices) {
    if (vertices.empty()) {
        return;
    }
    // Without indices SDL takes the vertices three at a time, in order.
    SDL_RenderGeometry(&renderer_, texture, vertices.data(), static_cast<int>(vertices.size()),
                       indices.empty() ? nullptr : indices.data(), static_cast<int>(indices.size()));
}

void SdlPainter::Clear(Color color) {
    const SDL_Color c = ToSdl(color);
    SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_NONE);
    // Alpha is forced to 255, so a translucent background colour still gives an opaque screen.
    SDL_SetRenderDrawColor(&renderer_, c.r, c.g, c.b, 255);
    // Fills the viewport only (a clear would paint the whole target), so a
    // screen drawn in part of a window leaves the rest as it is.
    SDL_RenderFillRect(&renderer_, nullptr);
    // DrawQuad's untextured rectangles do not set a mode themselves and need this one for
    // translucent colours.
    SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_BLEND);
}

void SdlPainter::DrawQuad(SDL_Texture* texture, const Quad& quad, Color color, bool flipX) {
    if (color.a <= 0.0f) {
        return;
    }
    const SDL_Color c = ToSdl(color);
    // SDL places a rectangle by its top edge: on a screen 600 high, corners from y 100 to 150 give
    // top 450 and height 50.
    if (IsUpright(quad)) {
        // Upright rectangles (nearly everything a screen shows) take SDL's
        // rectangle calls, which every renderer draws faster than triangles.
        const SDL_FRect area{quad[0].x, screen_.y - quad[1].y, quad[3].x - quad[0].x, quad[1].y - quad[0].y};
        if (texture == nullptr) {
            SDL_SetRenderDrawColor(&renderer_, c.r, c.g, c.b, c.a);
            SDL_RenderFillRectF(&renderer_, &area);
        } else {
            // The tint is state of the texture, not of the call, so it is put back to white after
            // the copy; otherwise the next user of a shared texture could inherit it.
            SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
            SDL_SetTextureAlphaMod(texture, c.a);
            SDL_RenderCopyExF(&renderer_, texture, nullptr, &area, 0.0, nullptr,
                              flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
            SDL_SetTextureColorMod(texture, 255, 255, 255);
            SDL_SetTextureAlphaMod(texture, 255);
        }
        return;
    }
    // Mirroring swaps the u coordinates and leaves the corners alone.
    const float left = flipX ? 1.0f : 0.0f;
    const float right = flipX ? 0.0f : 1.0f;
    vertices_ = {Vertex(quad[0], c, {left, 1.0f}), Vertex(quad[1], c, {left, 0.0f}),
                 Vertex(quad[2], c, {right, 0.0f}), Vertex(quad[3], c, {right, 1.0f})};
    // Two triangles that share the diagonal from bottom-left to top-right.
    indices_ = {0, 1, 2, 0, 2, 3};
    Submit(texture, vertices_, indices_);
}

void SdlPainter::DrawPolygon(SDL_Texture* texture, const Quad& quad, const std::vector<Vec2>& polygon,
                             Color color) {
    if (polygon.size() < 3 || color.a <= 0.0f) {
        return;
    }
    const SDL_Color c = ToSdl(color);
    vertices_.clear();
    indices_.clear();
    for (const Vec2 unit : polygon) {
        // One unit point gives both the place on screen and the place in the texture, which is
        // what cuts the image instead of squeezing it. Unit (0.25, 1) reads the texture at (0.25,
        // 0), its top row.
        vertices_.push_back(Vertex(PointIn(quad, unit), c, {unit.x, 1.0f - unit.y}));
    }
    // Five points give the triangles 0-1-2, 0-2-3 and 0-3-4.
    for (int i = 1; i + 1 < static_cast<int>(polygon.size()); ++i) {
        indices_.insert(indices_.end(), {0, i, i + 1});
    }
    Submit(texture, vertices_, indices_);
}

void SdlPainter::DrawRuns(const std::vector<UI::TextRun>& runs, const Quad& quad, float pixelsPerUnit,
                          bool wordWrap, UI::TextAlignment alignment) {
    const Vec2 topLeft = quad[1];
    // Edge lengths are used so that turned text is laid out as if upright and turned only when its
    // pieces are placed.
    const float width = Length(quad[2] - quad[1]);
    const float height = Length(quad[0] - quad[1]);
    // Also keeps the two divisions by width and height below from dividing by zero.
    if (runs.empty() || !(width > 0.0f) || !(height > 0.0f) || !(pixelsPerUnit > 0.0f)) {
        return;
    }
    // Unit steps of the text's own pixels: right along the top edge, down the left one.
    const Vec2 right = (quad[2] - quad[1]) * (1.0f / width);
    const Vec2 down = (quad[0] - quad[1]) * (1.0f / height);
    const TextFrame frame{width, height, pixelsPerUnit, wordWrap, alignment};
    const TextLayout layout = LayOutText(runs, frame, fonts_);
    for (const PlacedText& piece : layout.pieces) {
        SDL_Texture* texture = nullptr;
        float boxWidth = piece.box.width;
        float boxHeight = piece.box.height;
        if (piece.sprite.empty()) {
            const TextTexture text = texts_.Get(piece.text, piece.face);
            // A null texture means a plain quad to DrawQuad, so without this skip the text would
            // show as a solid block of its colour.
            if (text.texture == nullptr) {
                continue;
            }
            texture = text.texture;
            // The texture as set, not stretched to the measured box.
            boxWidth = static_cast<float>(text.width);
            boxHeight = static_cast<float>(text.height);
        } else {
            texture = sprites_.Get(piece.sprite);
        }
        // With an upright quad whose top-left is (100, 500), a box at left 10 and top 20 starts at
        // (110, 480), as `down` is then (0, -1).
        const Vec2 cornerTopLeft = topLeft + right * piece.box.left + down * piece.box.top;
        const Vec2 cornerBottomLeft = cornerTopLeft + down * boxHeight;
        DrawQuad(texture,
                 {cornerBottomLeft, cornerTopLeft, cornerTopLeft + right * boxWidth,
                  cornerBottomLeft + right * boxWidth},
                 piece.color);
    }
}

void SdlPainter::FillRect(Rect area, Color color) {
    DrawQuad(nullptr, QuadOf(area), color);
}

void SdlPainter::StrokeRect(Rect area, Color color, float thickness) {
    // Capped at half the shorter side so opposite strips never overlap: a 10 by 4 area asked for
    // thickness 3 gets 2.
    const float t = std::clamp(thickness, 0.0f, std::min(area.width, area.height) * 0.5f);
    if (!(t > 0.0f)) {
        return;
    }
    FillRect({area.x, area.y, area.width, t}, color);
    FillRect({area.x, area.yMax() - t, area.width, t}, color);
    // The side strips stop short of the top and bottom ones, so a translucent colour is not
    // blended twice in the corners.
    FillRect({area.x, area.y + t, t, area.height - 2.0f * t}, color);
    FillRect({area.xMax() - t, area.y + t, t, area.height - 2.0f * t}, color);
}

void SdlPainter::DrawSprite(std::string_view sprite, Rect area, Color tint) {
    DrawQuad(sprites_.Get(sprite), QuadOf(area), tint);
}

void SdlPainter::DrawText(std::string_view text, Rect area, float fontSize, Color color,
                          UI::TextAlignment alignment) {
    // Markup in the text is parsed here; `color` and `fontSize` are the style it starts from. The
    // scale of 1 below makes the font size plain pixels, and wrapping is always on.
    const std::vector<UI::TextRun> runs = UI::ParseRichText(text, {color, fontSize});
    DrawRuns(runs, QuadOf(area), 1.0f, true, alignment);
}

}  // namespace Platform::Sdl
