#pragma once

#include <chrono>
#include <cstdint>
#include <ratio>

namespace Modules::Loop {

// A signed span of time counted in 100-nanosecond units.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

}  // namespace Modules::Loop
