#pragma once

#include <cstddef>
#include <filesystem>

#include "platform/serialization/Json.h"

namespace Platform {

// Editor-made data files (settings assets, templates, the scene) are small;
// one larger than this is taken as broken rather than read into memory.
inline constexpr std::size_t MaxAssetFileSize = std::size_t{16} << 20;

// The JSON object held by the asset file `relative` under `root`. Throws
// AssetLoadError naming `relative` when the file is missing or no regular
// file, larger than MaxAssetFileSize, not valid JSON, nests arrays and
// objects deeper than Serialization::MaxJsonDepth, or holds no object.
Serialization::Json ReadAssetObject(const std::filesystem::path& root, const std::filesystem::path& relative);

}  // namespace Platform
