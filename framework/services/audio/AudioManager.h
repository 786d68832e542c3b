#pragma once

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "framework/core/common/Key.h"
#include "framework/services/audio/AudioContainer.h"
#include "framework/services/audio/AudioSetUpError.h"
#include "framework/services/audio/AudiosSettings.h"
#include "platform/audio/AudioSource.h"
#include "platform/di/Types.h"
#include "platform/engine/Handle.h"

namespace Modules::Audio {

// Plays the sounds and the melody that the audio settings list by key, and holds
// the two switches: sounds and music. Sounds play on sources their callers own;
// the manager remembers each such source so the sounds switch reaches it later.
// The melody plays on the scene container's melody source. Main thread only.
class AudioManager {
public:
    using Dependencies = Platform::DI::Types<AudioContainer&, std::shared_ptr<const AudiosSettings>>;

    // The switches start as the settings say; no source is touched. With
    // ConvertToDictionary set, the lists are indexed by key and two entries of one
    // list with the same key throw DuplicateAudioKeyError. Throws
    // std::invalid_argument for null settings.
    AudioManager(AudioContainer& container, std::shared_ptr<const AudiosSettings> settings);

    // With sounds on: plays the sound's clip on `source` at full volume, unmuted,
    // and remembers the source. With sounds off: does nothing at all, not even
    // the lookup. Throws MissingAudioKeyError for a key the settings lack.
    void PlaySound(Common::Key soundKey, Platform::AudioSource& source);
    // With music on: plays the melody's clip on the container's melody source,
    // leaving its volume and mute flag as they are. Throws MissingAudioKeyError
    // for a key the settings lack.
    void PlayMelody(Common::Key melodyKey);

    // Sets the sounds switch and mutes (off) or unmutes (on) the container's sound
    // source, then every remembered source in the order they were first seen. The
    // melody source is not touched.
    void EnableSounds(bool isEnabled);
    // Sets the music switch and mutes or unmutes the melody source alone.
    void EnableMusic(bool isEnabled);

    // Puts `source` under the sounds switch: mutes it now when sounds are off,
    // and remembers it.
    void Register(Platform::AudioSource& source);

    // With sounds on, looks the mixer up (throwing MissingAudioKeyError for a key
    // the settings lack); sources are not routed through mixers, so nothing else
    // changes.
    void SetMixerGroup(Common::Key mixerKey);

    bool SoundEnabled() const { return soundsEnabled_; }

    // The remembered sources that still exist, in the order they were first seen.
    std::vector<Platform::AudioSource*> Sources() const;

private:
    template <class Entry>
    using Index = std::optional<std::unordered_map<Common::Key, const Entry*>>;

    void Remember(Platform::AudioSource& source);

    std::shared_ptr<const AudiosSettings> settings_;
    Platform::Handle<AudioContainer> container_;
    bool soundsEnabled_;
    bool musicEnabled_;
    Index<Sound> sounds_;
    Index<Melody> melodies_;
    Index<Mixer> mixers_;
    std::vector<Platform::Handle<Platform::AudioSource>> sources_;
};

}  // namespace Modules::Audio
