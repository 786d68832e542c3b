/*
 * Turns SDL_OpenURL's result, 0 for success and -1 for failure, into a bool, reporting SDL's
 * reason on failure.
 */
#include "platform/links/SdlLinks.h"

#include <SDL.h>

#include "platform/engine/Log.h"

namespace Platform {

bool SdlLinks::Launch(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) {
        ReportError("Links", std::string("the desktop's opener did not start: ") + SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace Platform
