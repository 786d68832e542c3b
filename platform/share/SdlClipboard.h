#pragma once

#include <string>

namespace Platform {

// Puts `text` on the system clipboard through SDL. True when it is there; a
// failure (no video subsystem, as in a run without a window) is reported with
// SDL's reason.
bool CopyToSdlClipboard(const std::string& text);

}  // namespace Platform
