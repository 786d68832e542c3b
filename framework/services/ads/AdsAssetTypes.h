#pragma once

#include "platform/assets/AssetTypes.h"

namespace Modules::Ads {

// Registers the ads settings asset (AdsSettings) under its TYPE_TAG, so an
// AssetLoader can load it.
void RegisterAdsAssetTypes(Platform::AssetTypes& types);

}  // namespace Modules::Ads
