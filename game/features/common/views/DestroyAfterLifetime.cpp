/*
 * Schedules the destruction of its own object once, at creation, so the lifetime must be set
 * before then.
 */
#include "game/features/common/views/DestroyAfterLifetime.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/tween/TweenDriver.h"

namespace Common::Views {

void DestroyAfterLifetime::OnCreated() {
    // Written as a negation so that NaN also counts as no lifetime.
    if (!(lifetime_ > 0.0f)) {
        return;
    }
    Platform::Tweening::TweenDriver* tweens = Platform::Tweening::TweenDriver::TryCurrent();
    if (tweens == nullptr) {
        Platform::Log::Error("No tween driver runs: \"" + gameObject().name() +
                             "\" stays until it is destroyed");
        return;
    }
    // The call is linked to the object, and the callback holds a handle instead of a pointer,
    // checked before use.
    tweens
        ->DelayedCall(
            lifetime_,
            [object = gameObject().GetHandle()] {
                if (Platform::GameObject* live = object.Get()) {
                    live->scene().Destroy(*live);
                }
            },
            true)
        .SetLink(gameObject());
}

}  // namespace Common::Views
