#pragma once

#include "platform/assets/AssetTypes.h"

namespace Alerts::Configs {

// Registers the alerts configuration (AlertsConfigurationSO) under its
// TYPE_TAG, so an AssetLoader can load it and the configuration library list it.
void RegisterAlertsAssetTypes(Platform::AssetTypes& types);

}  // namespace Alerts::Configs
