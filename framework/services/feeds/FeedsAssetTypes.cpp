/*
 * Makes FeedsSettings loadable as an asset: its type tag is tied to a reader that passes the
 * stored JSON to from_json and needs nothing from the loader.
 */
#include "framework/services/feeds/FeedsAssetTypes.h"

#include <nlohmann/json.hpp>
#include <string>

#include "framework/services/feeds/FeedsSettings.h"

namespace Modules::Remote {

void RegisterFeedsAssetTypes(Platform::AssetTypes& types) {
    types.Register<FeedsSettings>(std::string(FeedsSettings::TYPE_TAG),
                                  [](const nlohmann::ordered_json& data, FeedsSettings& settings,
                                     Platform::AssetLoader&) { from_json(data, settings); });
}

}  // namespace Modules::Remote
