#pragma once

#include <memory>

#include "platform/audio/AudioBackend.h"

namespace Platform {

// Plays through the sound device with SDL_mixer. Opening the device may fail (a
// machine without sound, a server): the backend then logs one warning and stays
// silent, so every Play gives kNoVoice and nothing else changes. A clip's file is
// loaded on its first play and kept; a file that cannot be loaded is reported once
// and plays as silence. Only one mixer backend may exist at a time (the mixer is
// process-wide). Main thread only.
class MixerAudioBackend : public AudioBackend {
public:
    struct Options {
        int frequency = 44100;
        // Sounds that can play at once; a play beyond them is dropped.
        int channels = 32;
        // Sample frames per device buffer: smaller is quicker to react, larger safer.
        int chunkSize = 1024;
    };

    MixerAudioBackend();
    // Throws std::logic_error while another mixer backend exists.
    explicit MixerAudioBackend(Options options);
    ~MixerAudioBackend() override;
    MixerAudioBackend(const MixerAudioBackend&) = delete;
    MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

    // True when a sound device is open; false means every play is silent.
    bool isOpen() const;

    Voice Play(const AudioClip& clip, const VoiceSettings& settings) override;
    void Apply(Voice voice, const VoiceSettings& settings) override;
    void Stop(Voice voice) override;
    bool IsPlaying(Voice voice) const override;

private:
    class Device;
    std::unique_ptr<Device> device_;
};

}  // namespace Platform
