/*
 * Forwards each draw to a shared helper; Element draws from a lazy sequence of indexes instead of
 * a stored list, so a count of 3 gives 0, 1 or 2.
 */
#include "game/features/roulette/models/RouletteRandom.h"

#include <ranges>

#include "framework/core/extensions/ListExtensions.h"
#include "platform/engine/Random.h"

namespace Roulette::Models {

std::size_t EngineRouletteRandom::Element(std::size_t count) {
    return Modules::CommonModule::Extensions::ListExtensions::GetRandom(
        std::views::iota(std::size_t{0}, count));
}

float EngineRouletteRandom::Between(Modules::Common::Range range) {
    return range.GetRandom();
}

int EngineRouletteRandom::Slot(int count) {
    return Platform::Random::Range(0, count);
}

}  // namespace Roulette::Models
