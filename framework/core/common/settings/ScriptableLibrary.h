#pragma once

#include "platform/assets/Asset.h"
#include "platform/assets/AssetLoader.h"

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string_view>
#include <vector>

namespace Modules::Common {

// The list of configuration assets that the configurations lookup searches by class.
// Each entry keeps its own class; an entry may be empty. Stored as
// {"variants": [{"type": "<tag>", "path": "<file>"}, null, ...]}.
class ScriptableLibrary : public Platform::Asset {
public:
    static constexpr std::string_view TYPE_TAG = "ScriptableLibrary";

    // The configuration assets, in list order.
    std::vector<std::shared_ptr<const Platform::Asset>> variants;
};

// Reads `variants`, loading each listed asset through `loader`. A missing member
// leaves the list empty. Throws Json::ReadError when `variants` is not a list;
// Platform::AssetLoadError when an entry cannot be loaded.
void ReadAsset(const nlohmann::ordered_json& data, ScriptableLibrary& library, Platform::AssetLoader& loader);

}  // namespace Modules::Common
