#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/serialization/Json.h"

namespace Game {

// The game's scene as the editor saved it, in "scenes/Main.json":
//   {"roles": {"<role>": "<object name>", ...},
//    "objects": [object template or {"template": path}, ...]}
// The objects are built in order; the roles name the objects that the
// framework's services are handed (gameContainer, windowsContainer,
// elementsContainer, audioContainer).
class SceneFile {
public:
    static constexpr std::string_view PATH = "scenes/Main.json";

    // Reads the scene file under `assetsFolder`. Throws Platform::AssetLoadError
    // when it is missing, is no JSON object, or has members of the wrong shape.
    static SceneFile Read(const std::filesystem::path& assetsFolder);

    const std::vector<Platform::Serialization::Json>& Objects() const { return objects_; }

    // The object name given for `role`. Throws Platform::AssetLoadError when the
    // file gives none.
    const std::string& Role(const std::string& role) const;

private:
    std::map<std::string, std::string, std::less<>> roles_;
    std::vector<Platform::Serialization::Json> objects_;
};

}  // namespace Game
