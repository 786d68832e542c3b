#pragma once

#include <memory>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/Component.h"

namespace Platform {

// A component that plays one clip at a time through an audio backend. Its clip,
// volume, mute flag and loop flag are its own settings; Play starts the clip with
// them. Changing the volume or the mute flag reaches the playback under way at
// once; a new clip or loop flag takes effect at the next Play. Destroying the
// source stops what it plays.
class AudioSource : public Component {
public:
    // `backend` must not be null; every source of a program shares one backend.
    explicit AudioSource(std::shared_ptr<AudioBackend> backend);
    ~AudioSource() override;

    const AudioClip& clip() const { return clip_; }
    void SetClip(AudioClip clip);

    // Kept within [0, 1].
    float volume() const { return settings_.volume; }
    void SetVolume(float volume);

    bool mute() const { return settings_.muted; }
    void SetMute(bool mute);

    bool loop() const { return settings_.loop; }
    void SetLoop(bool loop);

    // Plays the clip by itself in the source's first frame (an engine source set
    // to play on awake); off by default.
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool playOnAwake) { playOnAwake_ = playOnAwake; }

    // Starts the clip from its beginning, ending what this source played before.
    // With no clip set, nothing plays.
    void Play();
    void Stop();
    // True while the last Play still sounds (muted playback counts as playing).
    bool isPlaying() const;

    // The backend's id of the current playback, or kNoVoice.
    AudioBackend::Voice voice() const { return voice_; }

protected:
    void OnFirstFrame() override;
    void OnDestroyed() override;

private:
    void ApplyToPlayback();

    std::shared_ptr<AudioBackend> backend_;
    AudioClip clip_;
    VoiceSettings settings_;
    AudioBackend::Voice voice_ = AudioBackend::kNoVoice;
    bool playOnAwake_ = false;
};

}  // namespace Platform
