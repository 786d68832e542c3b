#pragma once

#include <SDL.h>

#include <filesystem>
#include <memory>

#include "platform/render/FontFiles.h"
#include "platform/render/sdl/FontLibrary.h"
#include "platform/render/sdl/RenderLibraries.h"
#include "platform/render/sdl/SdlPainter.h"
#include "platform/render/sdl/SpriteLibrary.h"
#include "platform/render/sdl/TextTextures.h"

namespace Platform {

class OverlayStack;
class Scene;
class WorldRenderer;

namespace UI {
struct DrawnGraphic;
}

namespace Sdl {

// What the renderer draws with.
struct RendererAssets {
    // Sprites are "<spritesFolder>/<name>.png".
    std::filesystem::path spritesFolder;
    FontFiles fonts;
};

// Draws a frame of a scene on an SDL renderer: the screen cleared to the main
// camera's background, then the world's sprites and particle effects through
// the main camera and the canvases' images and texts, back to front (see
// CollectFrameDrawOrder), then the overlays. The SDL renderer's viewport (its
// whole output unless set) must be UI::Screen's size; nothing outside it is
// touched. It draws; presenting is the caller's.
class SceneRenderer {
public:
    // Throws RenderError when a library does not start or the font cannot be opened.
    SceneRenderer(SDL_Renderer& renderer, RendererAssets assets);
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    void Draw(const Scene& scene, const OverlayStack* overlays = nullptr);

    // Paints the overlays alone on a display of `displaySize` pixels, which the
    // SDL renderer's viewport must be (the game's screen and any strip kept
    // beside it for an advert).
    void DrawOverlays(const OverlayStack& overlays, Vec2 displaySize);

    SdlPainter& painter() { return painter_; }
    const FontLibrary& fonts() const { return fonts_; }
    SpriteLibrary& sprites() { return sprites_; }

private:
    void DrawWorld(const WorldRenderer& renderer, const Scene& scene);
    void DrawGraphic(const UI::DrawnGraphic& drawn, const Scene& scene);

    RenderLibraries libraries_;
    FontLibrary fonts_;
    SpriteLibrary sprites_;
    TextTextures texts_;
    SdlPainter painter_;
};

}  // namespace Sdl
}  // namespace Platform
