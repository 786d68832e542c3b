#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "framework/core/systems/BaseComponent.h"
#include "game/core/gameplay/components/ComponentData.h"
#include "game/core/gameplay/components/ObjectPath.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/math/Vector.h"
#include "platform/tween/Tween.h"

namespace Gameplay {

// How the character's scale punches when a tap pays out: the editor's punch
// values, and the running punch with the scale it started from.
class PunchComponent : public Modules::Systems::BaseComponent<> {
public:
    static constexpr std::string_view TYPE_TAG = "PunchComponent";

    // The transform whose scale punches; null when none is set or its object is gone.
    Platform::Transform* PunchTransform() const;
    // The punch vector, its length in seconds, the number of swings and how far
    // the swings go back past the start (0..1).
    Platform::Vec3 Scale() const { return scale_; }
    float Duration() const { return duration_; }
    std::int32_t Vibrato() const { return vibrato_; }
    float Elasticity() const { return elasticity_; }

    // The last punch started; it stays here until the next one replaces it.
    const Platform::Tweening::Tween& PunchTween() const { return punchTween_; }
    void SetPunchTween(Platform::Tweening::Tween tween) { punchTween_ = std::move(tween); }

    // The local scale of the punch transform when the entity registered.
    Platform::Vec3 CachedScale() const { return cachedScale_; }
    void SetCachedScale(Platform::Vec3 scale) { cachedScale_ = scale; }

    // Reads "PunchTransform" (an ObjectPath from this component's object),
    // "Scale" ({"x", "y", "z"}), "Duration", "Vibrato" and "Elasticity". The
    // path is followed once the object tree exists, when the component is
    // created (at once when that has happened already). Throws
    // Platform::Serialization::ReadError for a member of the wrong kind.
    void ReadFields(const ComponentData& data);

protected:
    void OnCreated() override;

private:
    void ResolvePunchTransform();

    std::optional<ObjectPath> punchTransformPath_;
    Platform::Handle<Platform::GameObject> punchTarget_;
    Platform::Vec3 scale_ = Platform::Vec3::One();
    float duration_ = 1.0f;
    std::int32_t vibrato_ = 10;
    float elasticity_ = 1.0f;
    Platform::Tweening::Tween punchTween_;
    Platform::Vec3 cachedScale_ = Platform::Vec3::One();
    bool created_ = false;
};

}  // namespace Gameplay
