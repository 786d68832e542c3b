#pragma once

#include "platform/assets/AssetTypes.h"

namespace Game {

// Registers the settings assets of the economy (CurrencyConfigurationSO,
// PlayerConfigurationSO, ModificationsConfigurationSO) under their TYPE_TAG, so that an
// AssetLoader can load them and the configuration library can list them.
void RegisterCoreAssetTypes(Platform::AssetTypes& types);

}  // namespace Game
