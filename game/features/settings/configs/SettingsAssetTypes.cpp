/*
 * Ties the settings configuration's type tag to the ReadAsset function that fills a loaded asset
 * from its JSON data.
 */
#include "game/features/settings/configs/SettingsAssetTypes.h"

#include <string>

#include "game/features/settings/configs/SettingsConfigurationSO.h"

namespace Settings::Configs {

void RegisterSettingsAssetTypes(Platform::AssetTypes& types) {
    // The loader argument stays unnamed because reading this asset loads no other.
    types.Register<SettingsConfigurationSO>(
        std::string(SettingsConfigurationSO::TYPE_TAG),
        [](const nlohmann::ordered_json& data, SettingsConfigurationSO& asset, Platform::AssetLoader&) {
            ReadAsset(data, asset);
        });
}

}  // namespace Settings::Configs
