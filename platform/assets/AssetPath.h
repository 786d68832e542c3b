#pragma once

#include <filesystem>

namespace Platform {

// True when a path read from data names a file inside the asset root: relative,
// with no ".." step once normalised.
bool StaysInsideAssetRoot(const std::filesystem::path& relative);

}  // namespace Platform
