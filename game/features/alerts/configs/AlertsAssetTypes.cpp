/*
 * Registers the alerts configuration under its type tag, with a reader that fills the asset from
 * its JSON alone; the loader argument stays unnamed because no further asset is loaded.
 */
#include "game/features/alerts/configs/AlertsAssetTypes.h"

#include <string>

#include "game/features/alerts/configs/AlertsConfigurationSO.h"

namespace Alerts::Configs {

void RegisterAlertsAssetTypes(Platform::AssetTypes& types) {
    types.Register<AlertsConfigurationSO>(std::string(AlertsConfigurationSO::TYPE_TAG),
                                          [](const nlohmann::ordered_json& data, AlertsConfigurationSO& asset,
                                             Platform::AssetLoader&) { ReadAsset(data, asset); });
}

}  // namespace Alerts::Configs
