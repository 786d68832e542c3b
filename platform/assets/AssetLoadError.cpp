/*
 * Builds the load error's message from the file and the reason, and keeps the path.
 */
#include "platform/assets/AssetLoadError.h"

#include <utility>

namespace Platform {

// The base is initialised first, so the message reads the path before it is moved from.
AssetLoadError::AssetLoadError(std::filesystem::path file, const std::string& reason)
    : std::runtime_error("cannot load asset file \"" + file.generic_string() + "\": " + reason),
      file_(std::move(file)) {}

}  // namespace Platform
