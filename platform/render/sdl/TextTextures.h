#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "platform/render/TextLayout.h"
#include "platform/render/sdl/SdlHandles.h"

namespace Platform::Sdl {

class FontLibrary;

// A piece of text drawn once into a white texture, to be tinted when drawn.
struct TextTexture {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
};

// Keeps the textures of the texts drawn lately, so a text that does not
// change is set by the font library once, not every frame. A texture unused
// for `keepFrames` frames is freed, so texts that change every frame (a
// counter, a countdown) do not pile up.
class TextTextures {
public:
    TextTextures(SDL_Renderer& renderer, const FontLibrary& fonts, int keepFrames = 120);

    // The texture of `text` in `face`; an empty texture for empty text or
    // text the font library cannot set.
    TextTexture Get(std::string_view text, const FontFace& face);

    // Starts a frame: frees what was not used lately.
    void BeginFrame();

    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        TexturePtr texture;
        int width = 0;
        int height = 0;
        std::uint64_t lastUsed = 0;
    };
    using Key = std::pair<std::string, FontFace>;

    SDL_Renderer& renderer_;
    const FontLibrary& fonts_;
    int keepFrames_;
    std::uint64_t frame_ = 0;
    std::map<Key, Entry, std::less<>> entries_;
};

}  // namespace Platform::Sdl
