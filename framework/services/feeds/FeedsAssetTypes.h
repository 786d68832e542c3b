#pragma once

#include "platform/assets/AssetTypes.h"

namespace Modules::Remote {

// Registers FeedsSettings under its TYPE_TAG, so an AssetLoader can load it.
void RegisterFeedsAssetTypes(Platform::AssetTypes& types);

}  // namespace Modules::Remote
