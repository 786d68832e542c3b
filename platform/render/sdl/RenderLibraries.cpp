#include "platform/render/sdl/RenderLibraries.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <string>

namespace Platform::Sdl {

const char* LastSdlError() {
    const char* error = SDL_GetError();
    return error != nullptr && *error != '\0' ? error : "no reason given";
}

RenderLibraries::RenderLibraries() {
    if (TTF_Init() != 0) {
        throw RenderError(std::string("the font library did not start: ") + LastSdlError());
    }
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
        TTF_Quit();
        throw RenderError(std::string("the image library did not start: ") + LastSdlError());
    }
}

RenderLibraries::~RenderLibraries() {
    // SDL_image keeps no count: leave it loaded (it holds only the PNG codec);
    // SDL_ttf closes when the last user goes.
    TTF_Quit();
}

}  // namespace Platform::Sdl
