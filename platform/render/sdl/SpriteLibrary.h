#pragma once

#include <SDL.h>

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "platform/render/sdl/SdlHandles.h"

namespace Platform::Sdl {

// The sprites of the game: "<folder>/<name>.png", loaded on first use and
// kept. A sprite that is missing, cannot be read, or whose name would reach
// outside the folder (an absolute path, "..") is drawn as a magenta and
// black checkerboard, with one warning in the log per name. Needs
// RenderLibraries alive.
class SpriteLibrary {
public:
    SpriteLibrary(SDL_Renderer& renderer, std::filesystem::path folder);

    // The sprite's texture; null for an empty name (a plain shape is drawn).
    SDL_Texture* Get(std::string_view name);

    // True when the name is a sprite the folder holds and it loaded.
    bool IsLoaded(std::string_view name);

    const std::filesystem::path& folder() const { return folder_; }

private:
    SDL_Texture* Placeholder();
    TexturePtr Load(std::string_view name) const;

    SDL_Renderer& renderer_;
    std::filesystem::path folder_;
    // Null for a name that failed (it draws the placeholder).
    std::map<std::string, TexturePtr, std::less<>> textures_;
    TexturePtr placeholder_;
};

// True when `name` names a file inside the sprites folder: relative, with
// no empty, "." or ".." part and no backslash.
bool IsSafeSpriteName(std::string_view name);

}  // namespace Platform::Sdl
