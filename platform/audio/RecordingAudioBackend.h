#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <optional>

#include "platform/audio/AudioBackend.h"

namespace Platform {

// How much a RecordingAudioBackend remembers, so that a run of any length
// takes bounded memory.
struct RecordingAudioLimits {
    // The newest plays kept in the history, and the newest ended voices whose
    // settings are still told.
    std::size_t history = 256;
    // Voices that sound at once; one more ends the oldest, as a mixer out of
    // channels would.
    std::size_t voices = 32;
};

// A backend that plays nothing aloud and remembers the newest plays: for tests
// and headless runs. A voice sounds until it is stopped, Finish ends it (as if
// its clip had run out) or newer voices push it out; an empty clip starts no
// voice.
class RecordingAudioBackend : public AudioBackend {
public:
    // One Play call: the clip and the settings it started with.
    struct PlayRecord {
        Voice voice = kNoVoice;
        AudioClip clip;
        VoiceSettings settings;
    };

    // Limits of at least one each.
    explicit RecordingAudioBackend(RecordingAudioLimits limits = {});

    Voice Play(const AudioClip& clip, const VoiceSettings& settings) override;
    void Apply(Voice voice, const VoiceSettings& settings) override;
    void Stop(Voice voice) override;
    bool IsPlaying(Voice voice) const override;

    // The newest plays (up to the history limit), oldest first.
    const std::deque<PlayRecord>& Plays() const { return plays_; }
    // The settings a voice has now (after Apply calls); nothing for an unknown
    // voice or one that ended longer ago than the history remembers.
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

    void Forget();

    RecordingAudioLimits limits_;
    std::deque<PlayRecord> plays_;
    // By voice id, which grows with each play: oldest first.
    std::map<Voice, VoiceState> voices_;
    std::size_t playing_ = 0;
    Voice nextVoice_ = 1;
};

}  // namespace Platform
