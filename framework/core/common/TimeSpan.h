#pragma once

#include <chrono>
#include <cstdint>
#include <ratio>

namespace Modules {

// A signed span of time counted in ticks of 100 nanoseconds. Any coarser std::chrono
// duration converts to it implicitly: TimeSpan span = std::chrono::hours(26);
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

}  // namespace Modules
