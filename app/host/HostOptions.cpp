#include "app/host/HostOptions.h"

namespace App {

std::filesystem::path AssetsDirectoryOf(const HostOptions& options) {
    if (options.assetsDirectory) {
        return *options.assetsDirectory;
    }
    return ZINDARA_DEFAULT_ASSETS_DIR;
}

}  // namespace App
