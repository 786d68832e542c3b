#pragma once

#include "platform/assets/AssetTypes.h"

namespace Modules::Common {

// Registers the framework's general settings assets (ScriptableLibrary, KeysSettings,
// PublishingSettings) under their TYPE_TAG, so that an AssetLoader can load them and a
// library can list them.
void RegisterSettingsAssetTypes(Platform::AssetTypes& types);

}  // namespace Modules::Common
