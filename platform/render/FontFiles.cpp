/*
 * Lists candidate font folders from fixed system paths and the user's environment, then takes the
 * whole family from the first folder that has the regular face.
 */
#include "platform/render/FontFiles.h"

#include <cstdlib>
#include <string>
#include <system_error>

namespace Platform {
namespace {

constexpr const char* kRegular = "DejaVuSans.ttf";

std::filesystem::path IfPresent(const std::filesystem::path& file) {
    // With the error_code overload, a file that is missing or cannot be examined gives false
    // instead of throwing, and so an empty path.
    std::error_code error;
    return std::filesystem::is_regular_file(file, error) ? file : std::filesystem::path();
}

}  // namespace

std::vector<std::filesystem::path> DefaultFontFolders() {
    std::vector<std::filesystem::path> folders = {
        "/usr/share/fonts/truetype/dejavu",   "/usr/share/fonts/dejavu", "/usr/share/fonts/TTF",
        "/usr/share/fonts/dejavu-sans-fonts", "/usr/local/share/fonts",
    };
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // Only an absolute path counts: an unset, empty or relative XDG_DATA_HOME falls back to the
    // folder under HOME.
    if (dataHome != nullptr && *dataHome == '/') {
        folders.emplace_back(std::filesystem::path(dataHome) / "fonts");
    } else if (home != nullptr && *home == '/') {
        folders.emplace_back(std::filesystem::path(home) / ".local/share/fonts");
    }
    // Added whichever branch ran above: XDG_DATA_HOME=/data with HOME=/home/u ends the list with
    // /data/fonts, then /home/u/.fonts.
    if (home != nullptr && *home == '/') {
        folders.emplace_back(std::filesystem::path(home) / ".fonts");
    }
    return folders;
}

FontFiles FindDejaVuSans(const std::vector<std::filesystem::path>& folders) {
    for (const std::filesystem::path& folder : folders) {
        FontFiles files;
        files.regular = IfPresent(folder / kRegular);
        if (files.regular.empty()) {
            continue;
        }
        // The other styles are looked up in this folder alone, so faces from different
        // installations never mix; a later folder is not tried for a missing style.
        files.bold = IfPresent(folder / "DejaVuSans-Bold.ttf");
        files.italic = IfPresent(folder / "DejaVuSans-Oblique.ttf");
        files.boldItalic = IfPresent(folder / "DejaVuSans-BoldOblique.ttf");
        return files;
    }
    std::string searched;
    for (const std::filesystem::path& folder : folders) {
        searched += (searched.empty() ? "" : ", ") + folder.string();
    }
    // An empty folder list leaves no names to join, so the message says "any folder" instead.
    throw FontNotFoundError(std::string("the font DejaVu Sans (") + kRegular + ") was not found in " +
                            (searched.empty() ? std::string("any folder") : searched) +
                            "; install it, on Debian with: apt-get install fonts-dejavu-core");
}

}  // namespace Platform
