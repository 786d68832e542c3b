#pragma once

#include "platform/links/CheckedLinks.h"

namespace Platform {

// Opens checked links through SDL_OpenURL, which hands them to the desktop's
// opener (xdg-open on Linux). True once the opener was started: what it then
// does with the link is the desktop's business. A failure to start it is
// reported with SDL's reason.
class SdlLinks : public CheckedLinks {
protected:
    bool Launch(const std::string& url) override;
};

}  // namespace Platform
