#pragma once

#include <filesystem>
#include <stdexcept>
#include <vector>

namespace Platform {

// The font the renderer draws every text with is DejaVu Sans, from the
// system's fonts (Debian: fonts-dejavu-core), found when the program starts.
class FontNotFoundError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The files of one family; a style whose file is missing is empty, and the
// renderer then slants or thickens the regular face instead.
struct FontFiles {
    std::filesystem::path regular;
    std::filesystem::path bold;
    std::filesystem::path italic;
    std::filesystem::path boldItalic;
};

// The folders DejaVu Sans is looked for in, in order: the Debian and other
// distributions' system folders, then the user's own font folders.
std::vector<std::filesystem::path> DefaultFontFolders();

// The DejaVu Sans files in the first of `folders` that holds the regular
// face. Throws FontNotFoundError, naming the folders searched and the package
// to install, when none does.
FontFiles FindDejaVuSans(const std::vector<std::filesystem::path>& folders = DefaultFontFolders());

}  // namespace Platform
