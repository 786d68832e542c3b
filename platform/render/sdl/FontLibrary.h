#pragma once

#include <SDL_ttf.h>

#include <map>

#include "platform/render/FontFiles.h"
#include "platform/render/TextLayout.h"
#include "platform/render/sdl/SdlHandles.h"

namespace Platform::Sdl {

// DejaVu Sans at every size and style the texts ask for, opened on first use
// and kept. It measures text for the layout (FontMetrics) and hands the fonts
// to the text drawing. Needs RenderLibraries alive.
class FontLibrary : public FontMetrics {
public:
    // Sizes are kept within this range, so a runaway size cannot ask the
    // font library for a glyph cache of any size.
    static constexpr int kSmallestPixelSize = 1;
    static constexpr int kLargestPixelSize = 512;

    // Opens the regular face once, so a font file that cannot be read is
    // reported at start (RenderError) rather than at the first text.
    explicit FontLibrary(FontFiles files);

    // The font for `face` (its size kept within the range above).
    TTF_Font& Font(const FontFace& face) const;

    float TextWidth(std::string_view text, const FontFace& face) const override;
    float Ascent(const FontFace& face) const override;
    float Descent(const FontFace& face) const override;
    float LineSkip(const FontFace& face) const override;

    const FontFiles& files() const { return files_; }

private:
    FontFiles files_;
    mutable std::map<FontFace, FontPtr> fonts_;
};

}  // namespace Platform::Sdl
