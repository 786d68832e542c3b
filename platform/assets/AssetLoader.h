#pragma once

#include "platform/assets/Asset.h"
#include "platform/assets/AssetLoadError.h"
#include "platform/assets/AssetTypes.h"

#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace Platform {

// Loads settings assets from JSON files under one root directory (the repository's
// assets folder, or a test's own). Each file holds one JSON object: the asset's
// members. A file is loaded once: asking again for the same path gives the same
// object, so assets that several lists refer to are shared, as references are.
//
// A list of assets in data writes each entry as {"type": "<tag>", "path": "<file>"},
// or null for an empty entry; LoadReference reads one such entry.
class AssetLoader {
public:
    AssetLoader(std::filesystem::path root, AssetTypes types);

    // The asset of class T in `path` (relative to the root). T must be registered.
    // Throws AssetLoadError when the file is missing, is not valid JSON, cannot be
    // read as a T, or was loaded before as another class.
    template <std::derived_from<Asset> T>
    std::shared_ptr<const T> Load(std::string_view path);

    // The asset in `path`, built as the class registered under `tag`.
    std::shared_ptr<const Asset> Load(std::string_view tag, std::string_view path);

    // One entry of a list of assets: null gives an empty pointer, an object
    // {"type", "path"} the asset it names. Throws AssetLoadError naming the file
    // being read when the entry has another shape or an unknown type tag.
    std::shared_ptr<const Asset> LoadReference(const nlohmann::ordered_json& reference);

    const std::filesystem::path& Root() const { return root_; }

    // How many files a chain of references may pass through.
    static constexpr std::size_t MaxReferenceDepth = 32;

private:
    std::shared_ptr<const Asset> LoadEntry(const AssetTypes::Entry& entry, std::string_view path);
    nlohmann::ordered_json ReadDocument(const std::filesystem::path& relative) const;
    const std::filesystem::path& CurrentFile() const;

    std::filesystem::path root_;
    AssetTypes types_;
    // Loaded assets by normalised relative path, with the tag they were loaded as.
    std::map<std::string, std::pair<std::string, std::shared_ptr<const Asset>>, std::less<>> loaded_;
    // The files being read right now, outermost first: a file that refers back to
    // one of them is a cycle.
    std::vector<std::filesystem::path> reading_;
};

template <std::derived_from<Asset> T>
std::shared_ptr<const T> AssetLoader::Load(std::string_view path) {
    const AssetTypes::Entry* entry = types_.FindByType(std::type_index(typeid(T)));
    if (entry == nullptr) {
        throw AssetTypeError("no asset class is registered for the type asked to load from \"" +
                             std::string(path) + "\"");
    }
    auto asset = std::dynamic_pointer_cast<const T>(LoadEntry(*entry, path));
    if (asset == nullptr) {
        // Unreachable: the entry builds exactly T. Kept so a mismatch never yields null.
        throw AssetLoadError(std::filesystem::path(path), "the loaded asset is not a " + entry->tag);
    }
    return asset;
}

}  // namespace Platform
