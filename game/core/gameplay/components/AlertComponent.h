#pragma once

#include <string_view>

#include "framework/core/systems/BaseComponent.h"
#include "game/core/gameplay/components/ComponentData.h"
#include "game/core/gameplay/components/Entity.h"
#include "platform/math/AnimationCurve.h"

namespace Gameplay {

// Editor data kept on the character for the currency alerts' flight; nothing reads it yet.
class AlertComponent : public Modules::Systems::BaseComponent<Entity> {
public:
    static constexpr std::string_view TYPE_TAG = "AlertComponent";

    const Platform::AnimationCurve& FlyingCurve() const { return flyingCurve_; }

    // Reads "FlyingCurve", a list of keys [{"time", "value"}, ...]. Throws
    // Platform::Serialization::ReadError for a member of the wrong kind.
    void ReadFields(const ComponentData& data);

private:
    Platform::AnimationCurve flyingCurve_;
};

}  // namespace Gameplay
