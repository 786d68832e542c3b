#include "framework/core/extensions/RandomExtensions.h"

#include "platform/engine/Random.h"

namespace Modules::Common::Extensions {

bool RandomExtensions::Bool() {
    return Platform::Random::Range(RANDOM_FLOOR, RANDOM_CEIL + 1) == 1;
}

// Each component is its own statement, so the draws happen in the order x, y, z, w.
Platform::Vec2 RandomExtensions::Vector2(float min, float max) {
    Platform::Vec2 vector;
    vector.x = Platform::Random::Range(min, max);
    vector.y = Platform::Random::Range(min, max);
    return vector;
}

Platform::Vec3 RandomExtensions::Vector3(float min, float max) {
    Platform::Vec3 vector;
    vector.x = Platform::Random::Range(min, max);
    vector.y = Platform::Random::Range(min, max);
    vector.z = Platform::Random::Range(min, max);
    return vector;
}

Platform::Vec4 RandomExtensions::Vector4(float min, float max) {
    Platform::Vec4 vector;
    vector.x = Platform::Random::Range(min, max);
    vector.y = Platform::Random::Range(min, max);
    vector.z = Platform::Random::Range(min, max);
    vector.w = Platform::Random::Range(min, max);
    return vector;
}

}  // namespace Modules::Common::Extensions
