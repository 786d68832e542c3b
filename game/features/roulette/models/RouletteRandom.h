#pragma once

#include <cstddef>

#include "framework/core/common/Range.h"

namespace Roulette::Models {

// Where the wheel's draws come from: the prizes' currencies and ranges, their
// amounts and the slot a spin stops at. The game draws from EngineRouletteRandom;
// tests hand in a seeded source.
class RouletteRandom {
public:
    virtual ~RouletteRandom() = default;

    // An index of a list of `count` elements (count > 0), each equally likely.
    virtual std::size_t Element(std::size_t count) = 0;
    // A float between the range's ends, both included.
    virtual float Between(Modules::Common::Range range) = 0;
    // A slot of `count` (count > 0), from 0 (included) to `count` (excluded).
    virtual int Slot(int count) = 0;
};

// The game's draws: list elements with a generator made for each call, amounts and
// slots from the engine's shared random source.
class EngineRouletteRandom final : public RouletteRandom {
public:
    std::size_t Element(std::size_t count) override;
    float Between(Modules::Common::Range range) override;
    int Slot(int count) override;
};

}  // namespace Roulette::Models
