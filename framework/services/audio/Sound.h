#pragma once

#include <utility>

#include "framework/core/common/Key.h"
#include "platform/audio/AudioClip.h"
#include "platform/math/AnimationCurve.h"

namespace Modules::Audio {

// One sound effect of the audio settings: the key it is played by and its clip.
// The attenuation values are kept for the editor; playback does not use them.
class Sound {
public:
    Sound() = default;
    Sound(Common::Key soundKey, Platform::AudioClip audioClip, float attenuationDuration = 0.0f,
          Platform::AnimationCurve attenuationCurve = {})
        : soundKey_(soundKey),
          audioClip_(std::move(audioClip)),
          attenuationDuration_(attenuationDuration),
          attenuationCurve_(std::move(attenuationCurve)) {}

    Common::Key SoundKey() const { return soundKey_; }
    const Platform::AudioClip& AudioClip() const { return audioClip_; }
    // Seconds.
    float AttenuationDuration() const { return attenuationDuration_; }
    const Platform::AnimationCurve& AttenuationCurve() const { return attenuationCurve_; }

private:
    Common::Key soundKey_;
    Platform::AudioClip audioClip_;
    float attenuationDuration_ = 0.0f;
    Platform::AnimationCurve attenuationCurve_;
};

}  // namespace Modules::Audio
