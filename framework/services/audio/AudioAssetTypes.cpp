/*
 * Ties the audio settings' type tag to a reader that hands the JSON and the loader on to
 * ReadAsset, which fills the AudiosSettings object it is given.
 */
#include "framework/services/audio/AudioAssetTypes.h"

#include <nlohmann/json.hpp>
#include <string>

#include "framework/services/audio/AudiosSettings.h"

namespace Modules::Audio {

void RegisterAudioAssetTypes(Platform::AssetTypes& types) {
    types.Register<AudiosSettings>(std::string(AudiosSettings::TYPE_TAG),
                                   [](const nlohmann::ordered_json& data, AudiosSettings& settings,
                                      Platform::AssetLoader& loader) { ReadAsset(data, settings, loader); });
}

}  // namespace Modules::Audio
