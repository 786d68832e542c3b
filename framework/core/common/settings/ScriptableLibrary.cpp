/*
 * Turns a library's stored JSON into its list of loaded assets, handing each array entry to the
 * loader in turn, so list order follows file order.
 */
#include "framework/core/common/settings/ScriptableLibrary.h"

#include "framework/core/common/JsonFields.h"

#include <nlohmann/json.hpp>

namespace Modules::Common {

void ReadAsset(const nlohmann::ordered_json& data, ScriptableLibrary& library,
               Platform::AssetLoader& loader) {
    Json::RequireObject(data, "a ScriptableLibrary");
    const auto variants = data.find("variants");
    if (variants == data.end()) {
        return;
    }
    if (!variants->is_array()) {
        throw Json::ReadError("member \"variants\" must be a list of asset references, not " +
                              variants->dump());
    }
    // Filled aside and moved in only after the last entry has loaded, so an exception from the
    // loader leaves library.variants as it was.
    std::vector<std::shared_ptr<const Platform::Asset>> assets;
    assets.reserve(variants->size());
    for (const auto& reference : *variants) {
        assets.push_back(loader.LoadReference(reference));
    }
    library.variants = std::move(assets);
}

}  // namespace Modules::Common
