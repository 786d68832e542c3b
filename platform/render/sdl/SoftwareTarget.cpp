/*
 * Gives SDL's software renderer a picture in memory to draw into, reads single pixels back and
 * saves a renderer's frame as a PNG. The surface is made before the renderer that draws into it
 * and, being the member declared first, is destroyed after it. SaveScreenshot works on its own
 * copy of the pixels, so it takes any renderer and leaves the frame unchanged.
 */
#include "platform/render/sdl/SoftwareTarget.h"

#include <SDL_image.h>

#include <string>

#include "platform/render/sdl/RenderLibraries.h"

namespace Platform::Sdl {

SoftwareTarget::SoftwareTarget(int width, int height)
    : surface_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32)) {
    if (!surface_) {
        throw RenderError("cannot make a picture of " + std::to_string(width) + " x " +
                          std::to_string(height) + " pixels to draw into: " + LastSdlError());
    }
    renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
    if (!renderer_) {
        throw RenderError(std::string("cannot make a software renderer: ") + LastSdlError());
    }
    // SDL's default for fills and lines is no blending, which would overwrite the pixels with a
    // translucent colour instead of mixing it in.
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
}

SDL_Color SoftwareTarget::PixelAt(int x, int y) const {
    SDL_Color color{0, 0, 0, 0};
    // Outside the picture the answer is transparent black, the same as for a pixel nothing was
    // drawn on.
    if (x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) {
        return color;
    }
    // Rows lie pitch bytes apart, which may be more than width * 4.
    const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
    Uint32 pixel = 0;
    SDL_memcpy(&pixel, row + x * 4, 4);
    SDL_GetRGBA(pixel, surface_->format, &color.r, &color.g, &color.b, &color.a);
    return color;
}

void SaveScreenshot(SDL_Renderer& renderer, const std::string& file) {
    int width = 0;
    int height = 0;
    if (SDL_GetRendererOutputSize(&renderer, &width, &height) != 0) {
        throw RenderError(std::string("cannot read the picture's size for a screenshot: ") + LastSdlError());
    }
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) {
        throw RenderError(std::string("cannot make a picture for a screenshot: ") + LastSdlError());
    }
    if (SDL_RenderReadPixels(&renderer, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch) !=
        0) {
        throw RenderError(std::string("cannot read the pixels for a screenshot: ") + LastSdlError());
    }
    // The frame is opaque: a screenshot keeps no alpha the drawing left behind.
    SDL_SetSurfaceBlendMode(surface.get(), SDL_BLENDMODE_NONE);
    // RGBA32 keeps the bytes in the order R, G, B, A on either endianness, so alpha is the fourth:
    // the pixel at x = 2 takes bytes 8 to 11 of its row, and 11 is set.
    auto* pixels = static_cast<Uint8*>(surface->pixels);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            pixels[y * surface->pitch + x * 4 + 3] = 255;
        }
    }
    if (IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw RenderError("cannot save the screenshot " + file + ": " + LastSdlError());
    }
}

}  // namespace Platform::Sdl
