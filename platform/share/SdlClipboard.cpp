/*
 * Hands a string to SDL's clipboard and turns the status code into a bool, logging SDL's error
 * text on failure.
 */
#include "platform/share/SdlClipboard.h"

#include <SDL.h>

#include "platform/engine/Log.h"

namespace Platform {

bool CopyToSdlClipboard(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) {
        ReportError("Share sheet",
                    std::string("the text could not be put on the clipboard: ") + SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace Platform
