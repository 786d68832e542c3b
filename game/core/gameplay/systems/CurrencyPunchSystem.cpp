/*
 * Starts a scale punch on each entity whose CurrencyAdded trigger is set. The rest scale is cached
 * at registration and restored when a punch completes, which keeps repeated punches from adding
 * up.
 */
#include "game/core/gameplay/systems/CurrencyPunchSystem.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/tween/TweenDriver.h"

namespace Gameplay {

void CurrencyPunchSystem::Update(float /*deltaTime*/) {
    for (const auto& [currency, punch] : archetypes()) {
        if (currency.CurrencyAdded()) {
            Punch(punch);
        }
    }
}

void CurrencyPunchSystem::OnRegistered(CurrencyComponent& currency, PunchComponent& punch) {
    System::OnRegistered(currency, punch);
    // Without a target the cached scale keeps its previous value, which is one on every axis by
    // default.
    if (const Platform::Transform* target = punch.PunchTransform()) {
        punch.SetCachedScale(target->localScale());
    }
}

void CurrencyPunchSystem::Punch(PunchComponent& punch) {
    Platform::Tweening::Tween running = punch.PunchTween();
    // Killing with completion runs the callback below. With a cached scale of 1 and a punch caught
    // at 1.2, the scale returns to 1 first; otherwise the next punch would start from 1.2 and the
    // character would drift in size.
    running.Kill(true);

    Platform::Transform* target = punch.PunchTransform();
    if (target == nullptr) {
        return;
    }
    Platform::Tweening::Tween tween = Platform::Tweening::TweenDriver::Current().PunchScale(
        *target, punch.Scale(), punch.Duration(), punch.Vibrato(), punch.Elasticity());
    // The tween may outlive the component (the target can be another object),
    // so the completion reaches both through handles.
    tween.OnComplete(
        [component = punch.GetHandle<PunchComponent>(), object = target->gameObject().GetHandle()] {
            // The cached scale is read on completion, not captured at the start, so a value set in
            // between is the one restored.
            const PunchComponent* punchComponent = component.Get();
            Platform::GameObject* targetObject = object.Get();
            if (punchComponent != nullptr && targetObject != nullptr) {
                targetObject->transform().SetLocalScale(punchComponent->CachedScale());
            }
        });
    // Linked to the target's object, not the component's, since that is the object whose scale the
    // tween changes.
    tween.SetLink(target->gameObject());
    punch.SetPunchTween(tween);
}

}  // namespace Gameplay
