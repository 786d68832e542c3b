#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Vector.h"
#include "platform/ui/RichTextParser.h"
#include "platform/ui/Text.h"

namespace Platform {

// One font at one size in pixels.
struct FontFace {
    int pixelSize = 24;
    bool bold = false;
    bool italic = false;

    friend auto operator<=>(const FontFace&, const FontFace&) = default;
};

// What the layout needs to know of a font, in pixels.
class FontMetrics {
public:
    virtual ~FontMetrics() = default;

    // The width of `text` set on one line.
    virtual float TextWidth(std::string_view text, const FontFace& face) const = 0;
    // Above the baseline, and below it (positive).
    virtual float Ascent(const FontFace& face) const = 0;
    virtual float Descent(const FontFace& face) const = 0;
    // From one baseline to the next.
    virtual float LineSkip(const FontFace& face) const = 0;
};

// A box in pixels measured from the top-left corner of the text's rectangle:
// x to the right, y down.
struct PixelBox {
    float left = 0.0f;
    float top = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

// A piece of laid-out text: a stretch of one look on one line, or an inline sprite.
struct PlacedText {
    std::string text;
    // Set for an inline sprite (then `text` is empty).
    std::string sprite;
    FontFace face;
    Color color;
    PixelBox box;
};

// Where the text goes: its rectangle in pixels, how many pixels a canvas unit
// (the unit of font sizes) is, and how it is set.
struct TextFrame {
    float width = 0.0f;
    float height = 0.0f;
    float pixelsPerUnit = 1.0f;
    bool wordWrap = true;
    UI::TextAlignment alignment = UI::TextAlignment::TopLeft;
};

struct TextLayout {
    std::vector<PlacedText> pieces;
    // The size the lines take, in pixels.
    float width = 0.0f;
    float height = 0.0f;
};

// Sets rich-text runs in a frame. Lines break at '\n' and, when wrapping, at
// spaces before a word that would pass the frame's right edge; a word wider
// than the frame is broken between characters. Spaces at the start of a
// wrapped line and at the end of every line take no room. Pieces of different
// sizes on one line share a baseline; an inline sprite is a square as high as
// its run's font size, centred on the line's text. Lines are placed in the
// frame by the alignment and may run past it (nothing is cut).
TextLayout LayOutText(const std::vector<UI::TextRun>& runs, const TextFrame& frame,
                      const FontMetrics& metrics);

}  // namespace Platform
