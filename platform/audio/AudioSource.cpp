/*
 * Plays one clip at a time by holding the backend's id for its current voice. Play stops the old
 * voice before starting another, and volume and mute changes are passed on to the voice held.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace Platform {

AudioSource::AudioSource(std::shared_ptr<AudioBackend> backend) : backend_(std::move(backend)) {
    if (backend_ == nullptr) {
        throw std::invalid_argument("an audio source needs an audio backend");
    }
}

AudioSource::~AudioSource() {
    Stop();
}

void AudioSource::SetClip(AudioClip clip) {
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    // NaN needs its own case because clamp would let it through; it becomes silence.
    settings_.volume = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    ApplyToPlayback();
}

void AudioSource::SetMute(bool mute) {
    settings_.muted = mute;
    ApplyToPlayback();
}

void AudioSource::SetLoop(bool loop) {
    settings_.loop = loop;
}

void AudioSource::Play() {
    Stop();
    if (!clip_.empty()) {
        voice_ = backend_->Play(clip_, settings_);
    }
}

void AudioSource::Stop() {
    if (voice_ != AudioBackend::kNoVoice) {
        // The id is cleared as it is handed over, so the destructor's Stop does nothing after
        // OnDestroyed has run.
        backend_->Stop(std::exchange(voice_, AudioBackend::kNoVoice));
    }
}

bool AudioSource::isPlaying() const {
    // The id stays set when a clip ends by itself, so the backend has to be asked.
    return voice_ != AudioBackend::kNoVoice && backend_->IsPlaying(voice_);
}

void AudioSource::OnFirstFrame() {
    if (playOnAwake_) {
        Play();
    }
}

void AudioSource::OnDestroyed() {
    Stop();
}

void AudioSource::ApplyToPlayback() {
    if (voice_ != AudioBackend::kNoVoice) {
        backend_->Apply(voice_, settings_);
    }
}

}  // namespace Platform
