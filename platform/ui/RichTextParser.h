#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Vector.h"

namespace Platform::UI {

// The look a run of text starts with: the label's own colour and size.
struct TextStyle {
    Color color{};
    float fontSize = 24.0f;
    bool bold = false;
    bool italic = false;

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

// One piece of a rich-text label in one look: either text or an inline sprite.
struct TextRun {
    std::string text;
    // Set for an inline sprite (then `text` is empty).
    std::string spriteName;
    TextStyle style;

    bool IsSprite() const { return !spriteName.empty(); }
    friend bool operator==(const TextRun&, const TextRun&) = default;
};

// Splits rich text into runs. Understood tags:
//   <sprite name=coin>, <sprite name="coin">   an inline sprite
//   <color=#RGB>, #RRGGBB, #RRGGBBAA, or a name (white, black, red, green,
//       blue, yellow)  ... </color>
//   <size=30> (canvas units), <size=150%> (of the size around it) ... </size>
//   <b> ... </b>, <i> ... </i>
// Tags nest; a closing tag ends the latest of its kind, and one with nothing
// to close is dropped. Anything else between angle brackets, and a '<' that
// opens no tag, is kept as text. A tag's colour is multiplied by the base
// alpha, so fading the label fades every run. Neighbouring text in the same
// look is one run; sprites are runs of their own, in the base colour's alpha.
std::vector<TextRun> ParseRichText(std::string_view markup, const TextStyle& base);

}  // namespace Platform::UI
