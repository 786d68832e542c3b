#pragma once

#include "platform/assets/AssetTypes.h"

namespace Modules::Data::Settings {

// Registers the data settings asset (DataSettings) under its TYPE_TAG, so an
// AssetLoader can load it.
void RegisterDataAssetTypes(Platform::AssetTypes& types);

}  // namespace Modules::Data::Settings
