#pragma once

#include "platform/assets/AssetTypes.h"

namespace Settings::Configs {

// Registers the settings configuration (SettingsConfigurationSO) under its
// TYPE_TAG, so an AssetLoader can load it and the configuration library list it.
void RegisterSettingsAssetTypes(Platform::AssetTypes& types);

}  // namespace Settings::Configs
