#pragma once

#include <utility>

#include "platform/audio/AudioSource.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace Modules::Audio {

// The scene's audio: the general sound source and the source that plays the
// background melody. The sources are components of the scene, set when the
// container is made.
class AudioContainer : public Platform::Component {
public:
    AudioContainer(Platform::Handle<Platform::AudioSource> audioSource,
                   Platform::Handle<Platform::AudioSource> melodySource)
        : audioSource_(std::move(audioSource)), melodySource_(std::move(melodySource)) {}

    // The general sound source; null when none was set or it is gone.
    Platform::AudioSource* AudioSource() const { return audioSource_.Get(); }
    // The melody source; null when none was set or it is gone.
    Platform::AudioSource* MelodySource() const { return melodySource_.Get(); }

private:
    Platform::Handle<Platform::AudioSource> audioSource_;
    Platform::Handle<Platform::AudioSource> melodySource_;
};

}  // namespace Modules::Audio
