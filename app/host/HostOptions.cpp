/*
 * Returns the assets option unchanged, else a path from the program's folder with its '..' removed
 * as text.
 */
#include "app/host/HostOptions.h"

#include "app/sdl/ProgramFolder.h"

namespace App {

std::filesystem::path AssetsDirectoryOf(const HostOptions& options) {
    if (options.assetsDirectory) {
        return *options.assetsDirectory;
    }
    return (Sdl::ProgramFolder() / INSTALLED_ASSETS_FROM_PROGRAM).lexically_normal();
}

}  // namespace App
