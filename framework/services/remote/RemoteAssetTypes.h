#pragma once

#include "framework/services/remote/RemoteRecordTypes.h"
#include "platform/assets/AssetTypes.h"

namespace Modules::Remote::Settings {

// Registers the remote settings assets (JsonLibrary, RemoteSettings) under
// their TYPE_TAG, so an AssetLoader can load them. The library's entries are
// built through `records`, which the game fills with its record classes first.
void RegisterRemoteAssetTypes(Platform::AssetTypes& types, RemoteRecordTypes records);

}  // namespace Modules::Remote::Settings
