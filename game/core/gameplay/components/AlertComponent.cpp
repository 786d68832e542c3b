#include "game/core/gameplay/components/AlertComponent.h"

#include <optional>
#include <tuple>
#include <vector>

#include "platform/serialization/Field.h"
#include "platform/serialization/JsonDocument.h"

namespace Gameplay {
namespace {

struct KeyframeRecord {
    float time = 0.0f;
    float value = 0.0f;

    static constexpr auto Fields() {
        using Platform::Serialization::Field;
        return std::tuple{Field{"time", &KeyframeRecord::time}, Field{"value", &KeyframeRecord::value}};
    }
};

}  // namespace

void AlertComponent::ReadFields(const ComponentData& data) {
    std::optional<std::vector<KeyframeRecord>> keys;
    Platform::Serialization::ReadMember(data, "FlyingCurve", keys);
    if (!keys.has_value()) {
        return;
    }
    std::vector<Platform::Keyframe> keyframes;
    keyframes.reserve(keys->size());
    for (const KeyframeRecord& key : *keys) {
        keyframes.push_back({key.time, key.value});
    }
    flyingCurve_ = Platform::AnimationCurve(std::move(keyframes));
}

}  // namespace Gameplay
