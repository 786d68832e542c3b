#include "game/core/gameplay/systems/CurrencyVFXSystem.h"

#include "game/core/gameplay/components/ClickComponent.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/tween/TweenDriver.h"

namespace Gameplay {
namespace {

// Where the player pressed: the last press on the entity's object, on the
// plane (z 0); the object's own place when it carries no click component.
Platform::Vec3 TapPoint(const VFXComponent& vfx) {
    if (const auto* click = vfx.gameObject().GetComponent<ClickComponent>()) {
        return click->TapPoint();
    }
    Platform::Vec3 position = vfx.transform().position();
    position.z = 0.0f;
    return position;
}

}  // namespace

void CurrencyVFXSystem::Update(float /*deltaTime*/) {
    for (const auto& [currency, vfx] : archetypes()) {
        if (currency.CurrencyAdded()) {
            Spawn(vfx);
        }
    }
}

void CurrencyVFXSystem::Spawn(const VFXComponent& vfx) {
    const Platform::ObjectTemplate* effectTemplate = vfx.VFXTemplate();
    if (effectTemplate == nullptr) {
        return;
    }
    const Platform::Vec3 tapPoint = TapPoint(vfx);
    // Copied from the template's prototype when its components can be copied (no
    // template entry is read again on every tap); built from the template otherwise.
    Platform::Scene& scene = vfx.gameObject().scene();
    Platform::GameObject* copy = scene.Clone(*effectTemplate, vfx.VFXPrototype());
    Platform::GameObject& effect = copy != nullptr ? *copy : scene.Instantiate(*effectTemplate);
    effect.transform().SetPosition(tapPoint);
    Platform::Tweening::TweenDriver::Current()
        .DelayedCall(
            VFX_LIFETIME,
            [handle = effect.GetHandle()] {
                if (Platform::GameObject* live = handle.Get()) {
                    live->scene().Destroy(*live);
                }
            },
            true)
        .SetLink(effect);
}

}  // namespace Gameplay
