#pragma once

#include <utility>

#include "framework/core/common/Key.h"
#include "platform/audio/AudioClip.h"

namespace Modules::Audio {

// One background melody of the audio settings: its key and its clip.
class Melody {
public:
    Melody() = default;
    Melody(Common::Key melodyKey, Platform::AudioClip audioClip)
        : key_(melodyKey), audioClip_(std::move(audioClip)) {}

    Common::Key MelodyKey() const { return key_; }
    const Platform::AudioClip& AudioClip() const { return audioClip_; }

private:
    Common::Key key_;
    Platform::AudioClip audioClip_;
};

}  // namespace Modules::Audio
