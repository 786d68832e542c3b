/*
 * Turns sprite names into textures, reading each PNG on the first request and answering later ones
 * from a map. A failed load is stored as a null entry, which both stops further attempts and makes
 * the lookup hand out a shared checkerboard, itself made when first needed. The library owns the
 * textures and drops none while it lives, so callers may keep the raw pointers that long but must
 * not destroy them.
 */
#include "platform/render/sdl/SpriteLibrary.h"

#include <SDL_image.h>

#include <array>

#include "platform/engine/Log.h"
#include "platform/render/sdl/RenderLibraries.h"

namespace Platform::Sdl {

bool IsSafeSpriteName(std::string_view name) {
    // The path reaches the image loader as a C string, which a zero byte would cut short, so that
    // a different file from the one named is opened.
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos ||
        name.find('\0') != std::string_view::npos) {
        return false;
    }
    std::size_t start = 0;
    // The bound is <= so that a trailing slash is caught: in "a/" the first part ends at 1, start
    // becomes 2, equal to the size, and the empty part found there is refused. For "a" start also
    // becomes 2, past the size of 1, and the loop ends.
    while (start <= name.size()) {
        const std::size_t end = std::min(name.find('/', start), name.size());
        const std::string_view part = name.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") {
            return false;
        }
        start = end + 1;
    }
    return true;
}

SpriteLibrary::SpriteLibrary(SDL_Renderer& renderer, std::filesystem::path folder)
    : renderer_(renderer), folder_(std::move(folder)) {}

SDL_Texture* SpriteLibrary::Get(std::string_view name) {
    if (name.empty()) {
        return nullptr;
    }
    auto found = textures_.find(name);
    if (found == textures_.end()) {
        // Load's result goes in even when it is null; without that entry a missing sprite would be
        // read from disk and logged again at every draw.
        found = textures_.emplace(std::string(name), Load(name)).first;
    }
    return found->second ? found->second.get() : Placeholder();
}

// Not a plain query: it loads a sprite not asked for before, and makes the placeholder to compare
// with, so it can throw RenderError as Placeholder does.
bool SpriteLibrary::IsLoaded(std::string_view name) {
    return !name.empty() && Get(name) != Placeholder();
}

TexturePtr SpriteLibrary::Load(std::string_view name) const {
    if (!IsSafeSpriteName(name)) {
        Log::Warning("Sprites: the name '" + std::string(name) +
                     "' does not name a file in the sprites folder");
        return nullptr;
    }
    const std::filesystem::path file = folder_ / (std::string(name) + ".png");
    SurfacePtr surface(IMG_Load(file.c_str()));
    if (!surface) {
        Log::Warning("Sprites: cannot load " + file.string() + ": " + LastSdlError());
        return nullptr;
    }
    TexturePtr texture(SDL_CreateTextureFromSurface(&renderer_, surface.get()));
    if (!texture) {
        Log::Warning("Sprites: cannot make a texture of " + file.string() + ": " + LastSdlError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

SDL_Texture* SpriteLibrary::Placeholder() {
    if (!placeholder_) {
        // 8 x 8 pixels, checks of 4, drawn with nearest-pixel scaling.
        SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32));
        if (!surface) {
            throw RenderError(std::string("cannot make the missing-sprite picture: ") + LastSdlError());
        }
        auto* pixels = static_cast<Uint32*>(surface->pixels);
        const Uint32 magenta = SDL_MapRGBA(surface->format, 255, 0, 255, 255);
        const Uint32 black = SDL_MapRGBA(surface->format, 0, 0, 0, 255);
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x) {
                // The pitch is in bytes and the pixels are 32-bit words, hence the division by 4.
                // Pixel (0, 0) gives 0 and is magenta, (4, 0) gives 1 and is black, (4, 4) gives 2
                // and is magenta again.
                pixels[y * (surface->pitch / 4) + x] = ((x / 4 + y / 4) % 2 == 0) ? magenta : black;
            }
        }
        placeholder_.reset(SDL_CreateTextureFromSurface(&renderer_, surface.get()));
        if (!placeholder_) {
            throw RenderError(std::string("cannot make the missing-sprite texture: ") + LastSdlError());
        }
        SDL_SetTextureScaleMode(placeholder_.get(), SDL_ScaleModeNearest);
    }
    return placeholder_.get();
}

}  // namespace Platform::Sdl
