#pragma once

#include <cstdint>

#include "platform/audio/AudioClip.h"

namespace Platform {

// How one playback sounds: its volume in [0, 1], whether it is muted (silent but
// still running, so unmuting resumes it where it is), and whether it loops.
struct VoiceSettings {
    float volume = 1.0f;
    bool muted = false;
    bool loop = false;

    friend constexpr bool operator==(const VoiceSettings&, const VoiceSettings&) = default;
};

// The sound output that audio sources play through. Each Play starts one voice,
// named by an id that is never reused; a voice plays until its clip ends (unless it
// loops) or it is stopped. Calls with an id that is not playing are harmless.
// Main thread only.
class AudioBackend {
public:
    using Voice = std::uint64_t;
    // The id of no voice; it never reads as playing.
    static constexpr Voice kNoVoice = 0;

    virtual ~AudioBackend() = default;

    // Starts `clip` from its beginning with `settings`. Gives kNoVoice when nothing
    // could start: an empty or unreadable clip, no free channel, no sound device.
    virtual Voice Play(const AudioClip& clip, const VoiceSettings& settings) = 0;
    // Applies a new volume and mute flag to a running voice; whether it loops stays
    // as it started.
    virtual void Apply(Voice voice, const VoiceSettings& settings) = 0;
    virtual void Stop(Voice voice) = 0;
    virtual bool IsPlaying(Voice voice) const = 0;

protected:
    AudioBackend() = default;
    AudioBackend(const AudioBackend&) = default;
    AudioBackend& operator=(const AudioBackend&) = default;
};

}  // namespace Platform
