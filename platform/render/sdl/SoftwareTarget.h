#pragma once

#include <SDL.h>

#include "platform/render/sdl/SdlHandles.h"

namespace Platform::Sdl {

// A picture in memory with SDL's software renderer drawing into it: frames
// are drawn and saved without a window or a display (headless runs, tests,
// benchmarks). Needs no video system.
class SoftwareTarget {
public:
    // Throws RenderError when the picture or its renderer cannot be made.
    SoftwareTarget(int width, int height);

    SDL_Renderer& renderer() const { return *renderer_; }
    SDL_Surface& surface() const { return *surface_; }
    int width() const { return surface_->w; }
    int height() const { return surface_->h; }

    // The colour of one pixel (rows counted from the top), for tests.
    SDL_Color PixelAt(int x, int y) const;

private:
    SurfacePtr surface_;
    RendererPtr renderer_;
};

// The renderer's current picture as a PNG file. Throws RenderError on failure.
void SaveScreenshot(SDL_Renderer& renderer, const std::string& file);

}  // namespace Platform::Sdl
