/*
 * Registers a loader for DataSettings that passes the JSON to its from_json; the asset loader
 * argument goes unused because these settings refer to no other files.
 */
#include "framework/services/data/DataAssetTypes.h"

#include <nlohmann/json.hpp>
#include <string>

#include "framework/services/data/DataSettings.h"

namespace Modules::Data::Settings {

void RegisterDataAssetTypes(Platform::AssetTypes& types) {
    types.Register<DataSettings>(std::string(DataSettings::TYPE_TAG),
                                 [](const nlohmann::ordered_json& data, DataSettings& settings,
                                    Platform::AssetLoader&) { from_json(data, settings); });
}

}  // namespace Modules::Data::Settings
