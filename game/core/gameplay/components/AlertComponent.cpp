/*
 * Fills the flying curve from a component's JSON data.
 */
#include "game/core/gameplay/components/AlertComponent.h"

#include <optional>
#include <vector>

#include "platform/serialization/JsonDocument.h"

namespace Gameplay {

void AlertComponent::ReadFields(const ComponentData& data) {
    std::optional<std::vector<Platform::Keyframe>> keys;
    Platform::Serialization::ReadMember(data, "FlyingCurve", keys);
    // An absent member keeps the present curve, while an empty list replaces it with one built
    // from no keys.
    if (keys.has_value()) {
        flyingCurve_ = Platform::AnimationCurve(std::move(*keys));
    }
}

}  // namespace Gameplay
