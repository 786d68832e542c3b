#pragma once

#include "framework/services/remote/RemoteRecordTypes.h"
#include "platform/assets/AssetTypes.h"

namespace Roulette::Configs {

// Registers RouletteRemoteInfo under its TYPE_TAG, so the remote library's entries
// can name it.
void RegisterRemoteRecords(Modules::Remote::Settings::RemoteRecordTypes& records);

// Registers the settings asset RouletteConfigurationSO (it reads nothing).
void RegisterAssetTypes(Platform::AssetTypes& types);

}  // namespace Roulette::Configs
