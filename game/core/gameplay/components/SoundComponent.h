#pragma once

#include <optional>
#include <string_view>

#include "framework/core/common/Key.h"
#include "framework/core/systems/BaseComponent.h"
#include "game/core/gameplay/components/ComponentData.h"
#include "game/core/gameplay/components/Entity.h"
#include "game/core/gameplay/components/ObjectPath.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Handle.h"

namespace Gameplay {

// The sound an entity plays when a tap pays out, and the source it plays on.
class SoundComponent : public Modules::Systems::BaseComponent<Entity> {
public:
    static constexpr std::string_view TYPE_TAG = "SoundComponent";

    // The key of the sound in the audio settings.
    Modules::Common::Key SoundKey() const { return soundKey_; }
    // The source to play on; null when none is set or it is gone.
    Platform::AudioSource* Source() const { return source_.Get(); }

    // Reads "SoundKey" ({"id", "value"}) and "Source", the ObjectPath of the
    // object whose first audio source is meant. The path is followed once the
    // object tree exists, when the component is created (at once when that has
    // happened already). Throws Platform::Serialization::ReadError for a member
    // of the wrong kind.
    void ReadFields(const ComponentData& data);

protected:
    void OnCreated() override;

private:
    void ResolveSource();

    Modules::Common::Key soundKey_;
    std::optional<ObjectPath> sourcePath_;
    Platform::Handle<Platform::AudioSource> source_;
    bool created_ = false;
};

}  // namespace Gameplay
