#pragma once

namespace Roulette::Models {

// The settings of one slot's prize. It has none yet; each slot model gets its own.
class RouletteItemConfig {};

}  // namespace Roulette::Models
