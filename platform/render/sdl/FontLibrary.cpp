/*
 * Fonts are opened on demand and kept in a map keyed by size and style, so a face is read from
 * disk once and then found again. Font does the opening; the measuring methods ask it for the font
 * and pass that to SDL_ttf, so measuring a new face can also open it and can throw RenderError.
 * The map is mutable because this happens inside const methods.
 */
#include "platform/render/sdl/FontLibrary.h"

#include <algorithm>
#include <string>

#include "platform/render/sdl/RenderLibraries.h"

namespace Platform::Sdl {
namespace {

FontFace Bounded(FontFace face) {
    face.pixelSize =
        std::clamp(face.pixelSize, FontLibrary::kSmallestPixelSize, FontLibrary::kLargestPixelSize);
    return face;
}

}  // namespace

FontLibrary::FontLibrary(FontFiles files) : files_(std::move(files)) {
    Font(FontFace{});
}

TTF_Font& FontLibrary::Font(const FontFace& requested) const {
    // The bounded face is also the map key, so sizes 600 and 512 share one font, and size 0
    // becomes 1.
    const FontFace face = Bounded(requested);
    if (const auto found = fonts_.find(face); found != fonts_.end()) {
        return *found->second;
    }
    // A style without a file of its own is made from the regular face.
    const std::filesystem::path* file = &files_.regular;
    int syntheticStyle = TTF_STYLE_NORMAL;
    if (face.bold && face.italic) {
        // File and synthetic style hang on the same test: a real bold italic file opens with the
        // normal style, since adding the style would embolden and slant it twice.
        file = !files_.boldItalic.empty() ? &files_.boldItalic : &files_.regular;
        syntheticStyle = files_.boldItalic.empty() ? (TTF_STYLE_BOLD | TTF_STYLE_ITALIC) : TTF_STYLE_NORMAL;
    } else if (face.bold) {
        file = !files_.bold.empty() ? &files_.bold : &files_.regular;
        syntheticStyle = files_.bold.empty() ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL;
    } else if (face.italic) {
        file = !files_.italic.empty() ? &files_.italic : &files_.regular;
        syntheticStyle = files_.italic.empty() ? TTF_STYLE_ITALIC : TTF_STYLE_NORMAL;
    }
    FontPtr font(TTF_OpenFont(file->c_str(), face.pixelSize));
    if (!font) {
        throw RenderError("cannot open the font " + file->string() + ": " + LastSdlError());
    }
    TTF_SetFontStyle(font.get(), syntheticStyle);
    // Taken before the move, which leaves `font` null. The map holds a pointer to the font, so
    // this reference stays good as other faces are added.
    TTF_Font& result = *font;
    fonts_.emplace(face, std::move(font));
    return result;
}

float FontLibrary::TextWidth(std::string_view text, const FontFace& face) const {
    if (text.empty()) {
        return 0.0f;
    }
    int width = 0;
    int height = 0;
    // SDL_ttf reads up to a terminating zero, which a string_view does not promise.
    const std::string copy(text);
    if (TTF_SizeUTF8(&Font(face), copy.c_str(), &width, &height) != 0) {
        return 0.0f;
    }
    return static_cast<float>(width);
}

float FontLibrary::Ascent(const FontFace& face) const {
    return static_cast<float>(TTF_FontAscent(&Font(face)));
}

float FontLibrary::Descent(const FontFace& face) const {
    // The library gives it below the baseline as a negative number.
    return static_cast<float>(-TTF_FontDescent(&Font(face)));
}

float FontLibrary::LineSkip(const FontFace& face) const {
    return static_cast<float>(TTF_FontLineSkip(&Font(face)));
}

}  // namespace Platform::Sdl
