/*
 * Judges a path by its parts alone, without touching the disk, so callers normalise first:
 * "a/../b" is refused as it stands.
 */
#include "platform/assets/AssetPath.h"

#include <algorithm>

namespace Platform {

bool StaysInsideAssetRoot(const std::filesystem::path& relative) {
    if (relative.empty() || relative.is_absolute() || relative.has_root_name() ||
        relative.has_root_directory()) {
        return false;
    }
    return std::ranges::none_of(relative, [](const std::filesystem::path& part) { return part == ".."; });
}

}  // namespace Platform
