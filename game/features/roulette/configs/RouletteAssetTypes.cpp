/*
 * Ties the wheel's remote record and settings asset to their TYPE_TAG strings, each in the type
 * table handed in by the caller.
 */
#include "game/features/roulette/configs/RouletteAssetTypes.h"

#include <string>

#include "game/features/roulette/configs/RouletteConfigurationSO.h"
#include "game/features/roulette/configs/RouletteRemoteInfo.h"

namespace Roulette::Configs {

void RegisterRemoteRecords(Modules::Remote::Settings::RemoteRecordTypes& records) {
    records.Register<RouletteRemoteInfo>(std::string(RouletteRemoteInfo::TYPE_TAG));
}

void RegisterAssetTypes(Platform::AssetTypes& types) {
    // The reading callback is empty: the class has no fields to fill.
    types.Register<RouletteConfigurationSO>(
        std::string(RouletteConfigurationSO::TYPE_TAG),
        [](const nlohmann::ordered_json&, RouletteConfigurationSO&, Platform::AssetLoader&) {});
}

}  // namespace Roulette::Configs
