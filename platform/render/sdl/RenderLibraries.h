#pragma once

#include <stdexcept>

namespace Platform::Sdl {

// The renderer could not be set up (a library did not start, a surface or a
// texture could not be made); the message says what and why.
class RenderError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// SDL_ttf and SDL_image started for as long as it lives. Both count their
// starts, so several may live at once. Throws RenderError when either fails.
class RenderLibraries {
public:
    RenderLibraries();
    RenderLibraries(const RenderLibraries&) = delete;
    RenderLibraries& operator=(const RenderLibraries&) = delete;
    ~RenderLibraries();
};

// SDL's last error, or "no reason given".
const char* LastSdlError();

}  // namespace Platform::Sdl
