/*
 * Turns a type tag or class and a relative path into a shared asset. Every load ends at LoadEntry,
 * which normalises the path, tries the cache, refuses cycles and over-long chains, then parses the
 * file and runs the entry's make function. That function may call back into the loader for
 * references, so LoadEntry is re-entrant: reading_ tracks the files still being built, and loaded_
 * receives only finished assets.
 */
#include "platform/assets/AssetLoader.h"

#include "platform/assets/AssetFile.h"
#include "platform/assets/AssetPath.h"

#include <algorithm>
#include <utility>

namespace Platform {

AssetLoader::AssetLoader(std::filesystem::path root, AssetTypes types)
    : root_(std::move(root)), types_(std::move(types)) {}

std::shared_ptr<const Asset> AssetLoader::Load(std::string_view tag, std::string_view path) {
    const AssetTypes::Entry* entry = types_.FindByTag(tag);
    if (entry == nullptr) {
        throw AssetLoadError(std::filesystem::path(path), "unknown asset type \"" + std::string(tag) + "\"");
    }
    return LoadEntry(*entry, path);
}

std::shared_ptr<const Asset> AssetLoader::LoadReference(const nlohmann::ordered_json& reference) {
    if (reference.is_null()) {
        return nullptr;
    }
    // For a non-object both iterators equal end(), so the test below stops before it dereferences
    // either.
    const auto type = reference.is_object() ? reference.find("type") : reference.end();
    const auto path = reference.is_object() ? reference.find("path") : reference.end();
    if (type == reference.end() || path == reference.end() || !type->is_string() || !path->is_string()) {
        throw AssetLoadError(
            CurrentFile(),
            "an asset reference must be null or {\"type\": text, \"path\": text}, not " + reference.dump());
    }
    const auto& tag = type->get_ref<const std::string&>();
    const AssetTypes::Entry* entry = types_.FindByTag(tag);
    if (entry == nullptr) {
        throw AssetLoadError(CurrentFile(), "unknown asset type \"" + tag + "\" in a reference to \"" +
                                                path->get_ref<const std::string&>() + "\"");
    }
    return LoadEntry(*entry, path->get_ref<const std::string&>());
}

std::shared_ptr<const Asset> AssetLoader::LoadEntry(const AssetTypes::Entry& entry, std::string_view path) {
    // Normalising first gives "ui/./menu.json" and "ui/menu.json" one cache key and lets the cycle
    // check see them as equal.
    const std::filesystem::path relative = std::filesystem::path(path).lexically_normal();
    if (!StaysInsideAssetRoot(relative)) {
        throw AssetLoadError(std::filesystem::path(path),
                             "an asset path must be relative and stay inside the asset root");
    }
    const std::string key = relative.generic_string();
    // A file still being read is not in loaded_ yet, so a cycle misses here and is caught by the
    // search of reading_.
    if (auto cached = loaded_.find(key); cached != loaded_.end()) {
        const auto& [tag, asset] = cached->second;
        if (tag != entry.tag) {
            throw AssetLoadError(relative,
                                 "it was loaded before as \"" + tag + "\", not \"" + entry.tag + "\"");
        }
        return asset;
    }
    if (std::ranges::find(reading_, relative) != reading_.end()) {
        throw AssetLoadError(relative, "it refers back to itself through its references");
    }
    // With 32 files open a 33rd is refused; an asset already cached is returned above, whatever
    // the depth.
    if (reading_.size() >= MaxReferenceDepth) {
        throw AssetLoadError(relative, "references lead through more than " +
                                           std::to_string(MaxReferenceDepth) + " files to reach it");
    }

    nlohmann::ordered_json document = ReadDocument(relative);
    std::shared_ptr<const Asset> asset;
    {
        // The file stays on the stack of files being read while its references load.
        reading_.push_back(relative);
        // Pops on a throw as well; a path left behind would make a later load of the same file
        // look like a cycle.
        struct PopOnExit {
            std::vector<std::filesystem::path>& stack;
            ~PopOnExit() { stack.pop_back(); }
        } popOnExit{reading_};
        try {
            asset = entry.make(document, *this);
        } catch (const AssetLoadError&) {
            throw;  // Already names the file at fault.
        } catch (const std::exception& error) {
            throw AssetLoadError(relative, "cannot read it as \"" + entry.tag + "\": " + error.what());
        }
    }
    // Reached only on success, so a failed file is read afresh next time, while references it had
    // already loaded stay cached.
    loaded_.emplace(key, std::pair{entry.tag, asset});
    return asset;
}

nlohmann::ordered_json AssetLoader::ReadDocument(const std::filesystem::path& relative) const {
    return ReadAssetObject(root_, relative);
}

// Gives an empty path when no load is running. Otherwise the result points into reading_, so use
// it before another file is pushed.
const std::filesystem::path& AssetLoader::CurrentFile() const {
    static const std::filesystem::path none;
    return reading_.empty() ? none : reading_.back();
}

}  // namespace Platform
