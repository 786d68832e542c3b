#pragma once

#include <filesystem>
#include <optional>

namespace App {

// How one run of the program goes, as the command line sets it.
struct HostOptions {
    // No window and no renderer: frames of a fixed 1/60 s, as fast as they run
    // when a frame count is given, in real time otherwise.
    bool headless = false;
    // Frames to run before the program ends by itself; unset runs until the
    // window closes or the process is asked to stop.
    std::optional<int> frames;
    // Input to apply, by frame (see InputScript).
    std::optional<std::filesystem::path> scriptFile;
    // Where to save a PNG of the last frame (headless runs draw it offscreen).
    std::optional<std::filesystem::path> screenshotFile;
    // Where the game keeps its saves instead of the user's data directory.
    std::optional<std::filesystem::path> dataDirectory;
    // Where the sprites and other assets are; unset uses the installed place
    // (see AssetsDirectoryOf).
    std::optional<std::filesystem::path> assetsDirectory;
    // The window's size in pixels when it opens (and the screen's size headless).
    int width = 540;
    int height = 960;
    // Prints frame-time statistics when the run ends.
    bool reportFrameTimes = false;
};

// Where the assets lie from the program's folder, in an installed tree
// (bin/zindara, share/zindara/) as in the build tree, which links its
// share/zindara to the repository's assets.
inline constexpr const char* INSTALLED_ASSETS_FROM_PROGRAM = "../share/zindara";

// The assets folder a run uses: the one asked for, else the one found from the
// running program's folder (INSTALLED_ASSETS_FROM_PROGRAM).
std::filesystem::path AssetsDirectoryOf(const HostOptions& options);

}  // namespace App
