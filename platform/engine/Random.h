#pragma once

#include <cstdint>
#include <random>

namespace Platform {

// The engine's shared random source. One generator for the whole process, seedable
// so that runs and tests can be reproduced.
class Random {
public:
    // Restarts the shared generator from `seed`.
    static void InitState(std::uint32_t seed);

    // A uniform integer in [min, maxExclusive). Gives `min` when the range is empty.
    static int Range(int min, int maxExclusive);

    // A uniform float in [min, max], both ends included. Works with min > max too.
    static float Range(float min, float max);

    // A uniform float in [0, 1].
    static float Value();

private:
    static std::mt19937& Generator();
};

}  // namespace Platform
