/*
 * Turns the scene file into a map of roles and a list of raw object templates. Read checks the
 * shapes up front, while Role reports a missing role only when it is asked for.
 */
#include "game/core/scene/SceneFile.h"

#include "platform/assets/AssetFile.h"
#include "platform/assets/AssetLoadError.h"

namespace Game {

using Platform::Serialization::Json;

SceneFile SceneFile::Read(const std::filesystem::path& assetsFolder) {
    const std::filesystem::path path(PATH);
    const Json data = Platform::ReadAssetObject(assetsFolder, path);

    SceneFile file;
    // Both members may be absent. Without "roles" the map stays empty and reading still succeeds;
    // the first call to Role then throws.
    if (const auto roles = data.find("roles"); roles != data.end()) {
        if (!roles->is_object()) {
            throw Platform::AssetLoadError(path, "\"roles\" must map each role to an object name");
        }
        for (const auto& [role, name] : roles->items()) {
            if (!name.is_string()) {
                throw Platform::AssetLoadError(path, "the role \"" + role + "\" must name an object");
            }
            file.roles_.emplace(role, name.get<std::string>());
        }
    }
    if (const auto objects = data.find("objects"); objects != data.end()) {
        if (!objects->is_array()) {
            throw Platform::AssetLoadError(path, "\"objects\" must be a list of object templates");
        }
        // Only the list itself is checked. Its elements are copied as raw JSON in their order, so
        // a malformed template shows up when it is built.
        file.objects_.assign(objects->begin(), objects->end());
    }
    return file;
}

const std::string& SceneFile::Role(const std::string& role) const {
    const auto found = roles_.find(role);
    if (found == roles_.end()) {
        throw Platform::AssetLoadError(std::filesystem::path(PATH),
                                       "the scene file names no " + role + " object");
    }
    return found->second;
}

}  // namespace Game
