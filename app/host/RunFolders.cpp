/*
 * Settles which folders a run uses for assets and for saves, and turns a bad one into an exception
 * whose message names the path. Assets are just looked for, while the saves folder is tested with
 * a probe file.
 */
#include "app/host/RunFolders.h"

#include <string>
#include <system_error>

#include "app/host/Host.h"
#include "platform/prefs/DataDirectory.h"
#include "platform/prefs/DurableFile.h"

namespace App {
namespace {

// Made and removed again in the saves folder to see that it takes files.
constexpr std::string_view kProbeName = ".zindara-write-check";

}  // namespace

std::filesystem::path ExistingAssetsFolder(const HostOptions& options) {
    std::filesystem::path folder = AssetsDirectoryOf(options);
    std::error_code error;
    // The error_code overload does not throw on a failed lookup, so a path that cannot be examined
    // ends in the same AssetsNotFoundError as a missing one.
    if (!std::filesystem::is_directory(folder, error)) {
        throw AssetsNotFoundError("no assets folder at " + folder.string() +
                                  (options.assetsDirectory
                                       ? " (given by --assets-dir)"
                                       : " (the place beside the program; --assets-dir DIR names another)"));
    }
    return folder;
}

std::filesystem::path WritableSavesFolder(const HostOptions& options) {
    std::filesystem::path folder =
        options.dataDirectory ? *options.dataDirectory : Platform::DefaultDataDirectory();
    std::string problem;
    if (!Platform::DurableFile::CheckFolder(folder, kProbeName, &problem)) {
        throw HostError("the saves cannot be kept in " + folder.string() + ": " + problem);
    }
    return folder;
}

}  // namespace App
