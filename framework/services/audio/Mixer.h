#pragma once

#include <utility>

#include "framework/core/common/Key.h"
#include "platform/audio/AudioMixer.h"

namespace Modules::Audio {

// One audio mixer of the audio settings, under its key.
class Mixer {
public:
    Mixer() = default;
    Mixer(Common::Key key, Platform::AudioMixer audioMixer) : key_(key), audioMixer_(std::move(audioMixer)) {}

    Common::Key Key() const { return key_; }
    const Platform::AudioMixer& AudioMixer() const { return audioMixer_; }

private:
    Common::Key key_;
    Platform::AudioMixer audioMixer_;
};

}  // namespace Modules::Audio
