// Must not compile: SDL is linked privately by the platform and the program,
// so the game layer's targets do not see its headers.
#include <SDL.h>

int GameIncludesSdl() {
    return SDL_GetTicks() > 0 ? 1 : 0;
}
