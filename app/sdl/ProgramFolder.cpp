#include "app/sdl/ProgramFolder.h"

#include <SDL.h>

#include <memory>

namespace App::Sdl {

std::filesystem::path ProgramFolder() {
    // SDL_GetBasePath needs no initialised subsystem; it reads the system's
    // record of the executable (on Linux, /proc/self/exe).
    const std::unique_ptr<char, decltype(&SDL_free)> base(SDL_GetBasePath(), &SDL_free);
    if (base == nullptr) {
        return std::filesystem::current_path();
    }
    return std::filesystem::path(base.get());
}

}  // namespace App::Sdl
