#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string_view>
#include <vector>

#include "framework/services/audio/Melody.h"
#include "framework/services/audio/Mixer.h"
#include "framework/services/audio/Sound.h"
#include "platform/assets/Asset.h"
#include "platform/assets/AssetLoader.h"

namespace Modules::Audio {

// The game's sounds, melodies and mixers under their keys, and the starting
// state of the music and sounds switches. Stored as
//   {"IsMusicEnabled", "IsSoundsEnabled", "ConvertToDictionary",
//    "Mixers":   [{"Key": {"id", "value"}, "AudioMixer": "<name>"}],
//    "Sounds":   [{"SoundKey": {...}, "AudioClip": "<file>", "AttenuationDuration": seconds,
//                  "AttenuationCurve": [{"time", "value"}, ...]}],
//    "Melodies": [{"MelodyKey": {...}, "AudioClip": "<file>"}]}
// where each clip names a file in the "sounds" folder of the asset root.
class AudiosSettings : public Platform::Asset {
public:
    static constexpr std::string_view TYPE_TAG = "AudiosSettings";
    // The folder of the asset root that clip file names are relative to.
    static constexpr std::string_view SOUNDS_FOLDER = "sounds";

    bool IsMusicEnabled = true;
    bool IsSoundsEnabled = true;
    // Whether the audio manager indexes the lists by key (duplicates are then a fault).
    bool ConvertToDictionary = true;
    std::vector<Mixer> Mixers;
    std::vector<Sound> Sounds;
    std::vector<Melody> Melodies;
};

// Reads the members present into `settings`; a missing member keeps its default.
// Clip names resolve against the "sounds" folder of `loader`'s root; nothing is
// loaded yet. Throws Common::Json::ReadError for a member of the wrong kind, or a
// clip name that is absolute or leaves the sounds folder.
void ReadAsset(const nlohmann::ordered_json& data, AudiosSettings& settings, Platform::AssetLoader& loader);

}  // namespace Modules::Audio
