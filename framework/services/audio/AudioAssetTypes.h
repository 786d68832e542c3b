#pragma once

#include "platform/assets/AssetTypes.h"

namespace Modules::Audio {

// Registers the audio settings asset (AudiosSettings) under its TYPE_TAG, so an
// AssetLoader can load it.
void RegisterAudioAssetTypes(Platform::AssetTypes& types);

}  // namespace Modules::Audio
