#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace Platform {

// A settings asset file that could not be loaded: missing, not valid JSON, or holding
// data its class cannot read. The message names the file; the caller decides whether
// to fall back to defaults.
class AssetLoadError : public std::runtime_error {
public:
    AssetLoadError(std::filesystem::path file, const std::string& reason);

    // The file that failed, as asked for (relative to the asset root where it was).
    const std::filesystem::path& File() const { return file_; }

private:
    std::filesystem::path file_;
};

// A broken set-up of asset classes: a type tag or class registered twice, or a class
// loaded that was never registered.
class AssetTypeError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

}  // namespace Platform
