#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <vector>

#include "platform/audio/AudioBackend.h"

namespace Platform {

// A backend that plays nothing aloud and remembers everything: for tests and
// headless runs. A voice sounds until it is stopped or Finish ends it, as if its
// clip had run out; an empty clip starts no voice.
class RecordingAudioBackend : public AudioBackend {
public:
    // One Play call: the clip and the settings it started with.
    struct PlayRecord {
        Voice voice = kNoVoice;
        AudioClip clip;
        VoiceSettings settings;
    };

    Voice Play(const AudioClip& clip, const VoiceSettings& settings) override;
    void Apply(Voice voice, const VoiceSettings& settings) override;
    void Stop(Voice voice) override;
    bool IsPlaying(Voice voice) const override;

    // Every play that started, oldest first.
    const std::vector<PlayRecord>& Plays() const { return plays_; }
    // The settings a voice has now (after Apply calls); nothing for an unknown voice.
    std::optional<VoiceSettings> CurrentSettings(Voice voice) const;
    // How many voices are sounding now.
    std::size_t PlayingCount() const;

    // Ends a voice as its clip running out would.
    void Finish(Voice voice);
    // Forgets every play (voices still sounding stop).
    void Clear();

private:
    struct VoiceState {
        VoiceSettings settings;
        bool playing = true;
    };

    std::vector<PlayRecord> plays_;
    std::map<Voice, VoiceState> voices_;
    Voice nextVoice_ = 1;
};

}  // namespace Platform
