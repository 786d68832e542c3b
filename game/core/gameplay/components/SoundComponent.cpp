/*
 * Reads the sound key and the path of the audio source, and resolves that path to a handle once
 * the component is created. A read after creation resolves it again at once.
 */
#include "game/core/gameplay/components/SoundComponent.h"

#include "game/core/gameplay/components/ComponentFields.h"
#include "platform/engine/GameObject.h"
#include "platform/serialization/JsonDocument.h"

namespace Gameplay {

void SoundComponent::ReadFields(const ComponentData& data) {
    Platform::Serialization::ReadMember(data, "SoundKey", soundKey_);
    ComponentFields::ReadObjectPath(data, "Source", sourcePath_);
    if (created_) {
        ResolveSource();
    }
}

void SoundComponent::OnCreated() {
    created_ = true;
    ResolveSource();
}

void SoundComponent::ResolveSource() {
    if (!sourcePath_.has_value()) {
        return;
    }
    // Cleared before the lookup, so both a path that finds nothing and an object without an audio
    // source end in a null source.
    source_ = {};
    if (Platform::GameObject* object = sourcePath_->Find(gameObject())) {
        if (auto* source = object->GetComponent<Platform::AudioSource>()) {
            source_ = source->GetHandle<Platform::AudioSource>();
        }
    }
}

}  // namespace Gameplay
