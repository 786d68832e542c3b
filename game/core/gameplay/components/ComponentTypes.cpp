/*
 * Pairs each component type's scene tag with a function that adds the component to an object and
 * then fills it from its scene data, and hands the pairs to the caller's registration function.
 * One template builds these functions, so the registrations differ only in type, tag and reader.
 * Nothing is added during registration itself; the work happens when the receiver calls a stored
 * function.
 */
#include "game/core/gameplay/components/ComponentTypes.h"

#include <memory>
#include <string_view>
#include <utility>

#include "game/core/gameplay/components/ActivityComponent.h"
#include "game/core/gameplay/components/AlertComponent.h"
#include "game/core/gameplay/components/ClickComponent.h"
#include "game/core/gameplay/components/CurrencyComponent.h"
#include "game/core/gameplay/components/Entity.h"
#include "game/core/gameplay/components/IdentityComponent.h"
#include "game/core/gameplay/components/PunchComponent.h"
#include "game/core/gameplay/components/SoundComponent.h"
#include "game/core/gameplay/components/VFXComponent.h"
#include "platform/engine/GameObject.h"
#include "platform/serialization/JsonDocument.h"

namespace Gameplay {
namespace {

// The entity's own editor value: its key.
void ReadEntity(const ComponentData& data, Entity& entity) {
    // The read goes through a copy that starts as the current key, since the key is changed
    // through SetKey; if the read leaves the copy untouched, the same key is set again.
    std::string key = entity.Key();
    Platform::Serialization::ReadMember(data, "key", key);
    entity.SetKey(std::move(key));
}

// Callers name T explicitly, which lets a plain function, a lambda or nullptr convert to the
// std::function parameter. An empty `read` registers a type that is added with its default values.
template <class T>
void Register(const RegisterComponentType& registerType, std::string_view tag,
              std::function<void(const ComponentData&, T&)> read) {
    registerType(std::string(tag),
                 [read = std::move(read)](Platform::GameObject& object, const ComponentData& data) {
                     // The component is attached before its data is read, so when `read` throws,
                     // the object already carries it.
                     T& component = object.AddComponent<T>();
                     if (read) {
                         read(data, component);
                     }
                 });
}

}  // namespace

void RegisterComponentTypes(const RegisterComponentType& registerType, ComponentReadContext context) {
    // The stored functions outlive this call and may be copied, so they share ownership of one
    // constant context instead of referring to the parameter.
    auto shared = std::make_shared<const ComponentReadContext>(std::move(context));
    Register<Entity>(registerType, "Entity", ReadEntity);
    Register<ClickComponent>(registerType, ClickComponent::TYPE_TAG, nullptr);
    Register<CurrencyComponent>(
        registerType, CurrencyComponent::TYPE_TAG,
        [](const ComponentData& data, CurrencyComponent& currency) { currency.ReadFields(data); });
    Register<PunchComponent>(
        registerType, PunchComponent::TYPE_TAG,
        [](const ComponentData& data, PunchComponent& punch) { punch.ReadFields(data); });
    Register<SoundComponent>(
        registerType, SoundComponent::TYPE_TAG,
        [](const ComponentData& data, SoundComponent& sound) { sound.ReadFields(data); });
    // The one reader here that needs the context, because its field is a template that has to be
    // loaded.
    Register<VFXComponent>(
        registerType, VFXComponent::TYPE_TAG,
        [shared](const ComponentData& data, VFXComponent& vfx) { vfx.ReadFields(data, *shared); });
    Register<IdentityComponent>(
        registerType, IdentityComponent::TYPE_TAG,
        [](const ComponentData& data, IdentityComponent& identity) { identity.ReadFields(data); });
    Register<ActivityComponent>(registerType, ActivityComponent::TYPE_TAG, nullptr);
    Register<AlertComponent>(
        registerType, AlertComponent::TYPE_TAG,
        [](const ComponentData& data, AlertComponent& alert) { alert.ReadFields(data); });
}

}  // namespace Gameplay
