/*
 * Keeps the font size finite and at least 1; NaN and infinity become 1.
 */
#include "platform/ui/Text.h"

#include <cmath>

namespace Platform::UI {

void Text::SetFontSize(float size) {
    fontSize_ = std::isfinite(size) && size >= 1.0f ? size : 1.0f;
}

}  // namespace Platform::UI
