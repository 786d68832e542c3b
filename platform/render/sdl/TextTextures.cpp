/*
 * Caches rendered texts by their string and font face, stamping each entry with the number of the
 * frame that last asked for it. BeginFrame advances that number and frees stale entries, so it
 * belongs before the frame's lookups. The cache keeps ownership: a returned pointer holds only
 * until a later BeginFrame drops its entry.
 */
#include "platform/render/sdl/TextTextures.h"

#include <SDL_ttf.h>

#include "platform/render/sdl/FontLibrary.h"

namespace Platform::Sdl {

TextTextures::TextTextures(SDL_Renderer& renderer, const FontLibrary& fonts, int keepFrames)
    : renderer_(renderer), fonts_(fonts), keepFrames_(keepFrames) {}

TextTexture TextTextures::Get(std::string_view text, const FontFace& face) {
    if (text.empty()) {
        return {};
    }
    Key key{std::string(text), face};
    if (auto found = entries_.find(key); found != entries_.end()) {
        found->second.lastUsed = frame_;
        return {found->second.texture.get(), found->second.width, found->second.height};
    }
    Entry entry;
    entry.lastUsed = frame_;
    SurfacePtr surface(
        TTF_RenderUTF8_Blended(&fonts_.Font(face), key.first.c_str(), SDL_Color{255, 255, 255, 255}));
    if (surface) {
        entry.texture.reset(SDL_CreateTextureFromSurface(&renderer_, surface.get()));
        entry.width = surface->w;
        entry.height = surface->h;
        if (entry.texture) {
            SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
        }
    }
    // A text that could not be set is remembered too, so it is not tried every frame.
    const TextTexture result{entry.texture.get(), entry.width, entry.height};
    entries_.emplace(std::move(key), std::move(entry));
    return result;
}

void TextTextures::BeginFrame() {
    ++frame_;
    std::erase_if(entries_, [this](const auto& item) {
        // With keepFrames 120, a text last used in frame 10 survives frame 130 (120 is not more
        // than 120) and is freed in frame 131.
        return frame_ - item.second.lastUsed > static_cast<std::uint64_t>(keepFrames_);
    });
}

}  // namespace Platform::Sdl
