#pragma once

#include "platform/math/Vector.h"

#include <cstdint>

namespace Modules::Common::Extensions {

// Random values drawn from the engine's shared random source.
class RandomExtensions final {
public:
    RandomExtensions() = delete;

    // True or false, each with even chance.
    static bool Bool();

    // Vectors of independent components, each between `min` and `max`, both ends
    // included, drawn in the order x, y, z, w.
    static Platform::Vec2 Vector2(float min, float max);
    static Platform::Vec3 Vector3(float min, float max);
    static Platform::Vec4 Vector4(float min, float max);

private:
    static constexpr std::int32_t RANDOM_FLOOR = 0;
    static constexpr std::int32_t RANDOM_CEIL = 1;
};

}  // namespace Modules::Common::Extensions
