/*
 * Plays clips looked up by key in the shared audio settings and keeps the sounds and music
 * switches applied to the sources. A play call checks its switch first, then finds the entry, and
 * only then touches a source. Sources are held through handles that are resolved at each use, so a
 * destroyed source or container is skipped. Sources that play sounds are remembered, which is how
 * a later switch change reaches them.
 */
#include "framework/services/audio/AudioManager.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

namespace Modules::Audio {

namespace {

// Maps each key to the address of its list entry, not to a copy, so an index is usable only while
// that list stays alive and unchanged; the manager's settings_ keeps it alive.
template <class Entry, class KeyOf>
std::optional<std::unordered_map<Common::Key, const Entry*>> IndexByKey(const std::vector<Entry>& entries,
                                                                        KeyOf keyOf, const char* kind) {
    std::unordered_map<Common::Key, const Entry*> index;
    index.reserve(entries.size());
    for (const Entry& entry : entries) {
        // emplace leaves an existing entry alone and reports false, so keys 3, 5, 3 throw at the
        // third entry.
        if (!index.emplace(keyOf(entry), &entry).second) {
            throw DuplicateAudioKeyError(kind, keyOf(entry));
        }
    }
    return index;
}

// The entry under `key`: from the index when there is one and it has the key,
// otherwise the first list entry with that key.
template <class Entry, class KeyOf>
const Entry& Find(const std::optional<std::unordered_map<Common::Key, const Entry*>>& index,
                  const std::vector<Entry>& entries, Common::Key key, KeyOf keyOf, const char* kind) {
    // A key the index lacks still goes through the list scan, which ends in the throw when the
    // list lacks it too.
    if (index) {
        if (const auto found = index->find(key); found != index->end()) {
            return *found->second;
        }
    }
    const auto found = std::ranges::find_if(entries, [&](const Entry& entry) { return keyOf(entry) == key; });
    if (found == entries.end()) {
        throw MissingAudioKeyError(kind, key);
    }
    return *found;
}

constexpr auto kSoundKey = [](const Sound& sound) { return sound.SoundKey(); };
constexpr auto kMelodyKey = [](const Melody& melody) { return melody.MelodyKey(); };
constexpr auto kMixerKey = [](const Mixer& mixer) { return mixer.Key(); };

}  // namespace

AudioManager::AudioManager(AudioContainer& container, std::shared_ptr<const AudiosSettings> settings)
    : settings_(std::move(settings)), container_(container.GetHandle<AudioContainer>()) {
    // Tests the member, since the parameter was moved from in the initialiser list and is null by
    // now.
    if (settings_ == nullptr) {
        throw std::invalid_argument("the audio manager needs audio settings");
    }
    musicEnabled_ = settings_->IsMusicEnabled;
    soundsEnabled_ = settings_->IsSoundsEnabled;
    if (settings_->ConvertToDictionary) {
        sounds_ = IndexByKey(settings_->Sounds, kSoundKey, "sound");
        melodies_ = IndexByKey(settings_->Melodies, kMelodyKey, "melody");
        mixers_ = IndexByKey(settings_->Mixers, kMixerKey, "mixer");
    }
}

void AudioManager::PlaySound(Common::Key soundKey, Platform::AudioSource& source) {
    if (!soundsEnabled_) {
        return;
    }
    // Looked up before the source is touched, so an unknown key throws and leaves the source as it
    // was.
    const Sound& sound = Find(sounds_, settings_->Sounds, soundKey, kSoundKey, "sound");
    source.SetClip(sound.AudioClip());
    source.SetVolume(1.0f);
    source.Play();
    // Sounds are on here, so this clears a mute left by an earlier EnableSounds(false).
    source.SetMute(!soundsEnabled_);
    Remember(source);
}

void AudioManager::PlayMelody(Common::Key melodyKey) {
    if (!musicEnabled_) {
        return;
    }
    const Melody& melody = Find(melodies_, settings_->Melodies, melodyKey, kMelodyKey, "melody");
    if (AudioContainer* container = container_.Get()) {
        if (Platform::AudioSource* melodySource = container->MelodySource()) {
            melodySource->SetClip(melody.AudioClip());
            melodySource->Play();
        }
    }
}

void AudioManager::EnableSounds(bool isEnabled) {
    soundsEnabled_ = isEnabled;
    if (AudioContainer* container = container_.Get()) {
        if (Platform::AudioSource* audioSource = container->AudioSource()) {
            audioSource->SetMute(!isEnabled);
        }
    }
    for (Platform::AudioSource* source : Sources()) {
        source->SetMute(!isEnabled);
    }
}

// Switching music off mutes the melody without stopping it. A melody asked for while music was off
// was dropped, and switching on does not start it.
void AudioManager::EnableMusic(bool isEnabled) {
    musicEnabled_ = isEnabled;
    if (AudioContainer* container = container_.Get()) {
        if (Platform::AudioSource* melodySource = container->MelodySource()) {
            melodySource->SetMute(!isEnabled);
        }
    }
}

void AudioManager::Register(Platform::AudioSource& source) {
    source.SetMute(!soundsEnabled_);
    Remember(source);
}

void AudioManager::SetMixerGroup(Common::Key mixerKey) {
    if (!soundsEnabled_) {
        return;
    }
    Find(mixers_, settings_->Mixers, mixerKey, kMixerKey, "mixer");
}

// The raw pointers are good only until a source is destroyed, so callers use them at once and do
// not store them.
std::vector<Platform::AudioSource*> AudioManager::Sources() const {
    std::vector<Platform::AudioSource*> live;
    live.reserve(sources_.size());
    for (const auto& source : sources_) {
        if (Platform::AudioSource* alive = source.Get()) {
            live.push_back(alive);
        }
    }
    return live;
}

void AudioManager::Remember(Platform::AudioSource& source) {
    // Sources destroyed since are dropped here, so the list holds no dead entries.
    std::erase_if(sources_, [](const auto& known) { return !known.IsAlive(); });
    // Compares by address, so a source played twice keeps its one entry and its first place in the
    // order.
    if (std::ranges::none_of(sources_, [&](const auto& known) { return known.Get() == &source; })) {
        sources_.push_back(source.GetHandle<Platform::AudioSource>());
    }
}

}  // namespace Modules::Audio
