#pragma once

#include <utility>

#include "platform/audio/AudioSource.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace Modules::Audio {

// Marks a scene object's own audio source for the editor.
class AudioComponent : public Platform::Component {
public:
    explicit AudioComponent(Platform::Handle<Platform::AudioSource> source) : source_(std::move(source)) {}

    // The source; null when none was set or it is gone.
    Platform::AudioSource* Source() const { return source_.Get(); }

private:
    Platform::Handle<Platform::AudioSource> source_;
};

}  // namespace Modules::Audio
