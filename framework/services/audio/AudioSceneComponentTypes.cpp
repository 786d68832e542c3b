/*
 * Lets scene data ask for an AudioContainer and wires it to its two audio sources. Work is split
 * in two: the registered function reads the paths at once, while turning them into sources waits
 * in a callback handed to the scene's AfterBuild. That callback passes both paths through SourceAt
 * and adds the component with the results.
 */
#include "framework/services/audio/AudioSceneComponentTypes.h"

#include <optional>
#include <string>

#include "framework/services/audio/AudioContainer.h"
#include "platform/assets/ComponentFields.h"
#include "platform/assets/ComponentTypes.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/ObjectPath.h"

namespace Modules::Audio {

namespace {

using Platform::GameObject;

Platform::Handle<Platform::AudioSource> SourceAt(GameObject& owner, const std::optional<std::string>& path,
                                                 const char* field) {
    // An absent path is allowed and gives an empty handle, whereas a path that was written must
    // lead to a source.
    if (!path) {
        return {};
    }
    GameObject* target = Platform::FindObject(owner, *path);
    Platform::AudioSource* source =
        target != nullptr ? target->GetComponent<Platform::AudioSource>() : nullptr;
    // A missing object and an object without an AudioSource both end here, with the same error.
    if (source == nullptr) {
        throw Platform::ComponentDataError("component \"AudioContainer\" on \"" +
                                           Platform::ObjectPathOf(owner) + "\": \"" + field + "\" path \"" +
                                           *path + "\" leads to no AudioSource");
    }
    return source->GetHandle<Platform::AudioSource>();
}

}  // namespace

void RegisterAudioSceneComponentTypes(Platform::ComponentTypes& types) {
    // The container takes its sources when it is made, so it is added once the
    // tree (and the sources) exist.
    types.Register("AudioContainer", [](GameObject& object, const Platform::Serialization::Json& data) {
        Platform::ComponentFields fields(object, data, "AudioContainer");
        auto audioPath = fields.String("audioSource");
        auto melodyPath = fields.String("melodySource");
        fields.RejectUnknown();
        // The callback holds a handle, not the reference, because the object may be gone by the
        // time it runs; then no container is added.
        object.scene().AfterBuild([handle = object.GetHandle(), audioPath, melodyPath] {
            if (GameObject* owner = handle.Get()) {
                // Both arguments are evaluated before the call, so a bad path throws before any
                // container is added.
                owner->AddComponent<AudioContainer>(SourceAt(*owner, audioPath, "audioSource"),
                                                    SourceAt(*owner, melodyPath, "melodySource"));
            }
        });
    });
}

}  // namespace Modules::Audio
