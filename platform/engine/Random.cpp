#include "platform/engine/Random.h"

#include <algorithm>
#include <limits>

namespace Platform {

std::mt19937& Random::Generator() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

void Random::InitState(std::uint32_t seed) {
    Generator().seed(seed);
}

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) {
        return min;
    }
    std::uniform_int_distribution<long long> distribution(min, static_cast<long long>(maxExclusive) - 1);
    return static_cast<int>(distribution(Generator()));
}

float Random::Value() {
    // Draw over a closed range of integers so that 1 itself can come up.
    constexpr std::uint32_t steps = 1u << 24;
    std::uniform_int_distribution<std::uint32_t> distribution(0, steps);
    return static_cast<float>(distribution(Generator())) / static_cast<float>(steps);
}

float Random::Range(float min, float max) {
    const float t = Value();
    const float result = min + (max - min) * t;
    // Rounding must never push the value outside the closed range.
    return std::clamp(result, std::min(min, max), std::max(min, max));
}

}  // namespace Platform
