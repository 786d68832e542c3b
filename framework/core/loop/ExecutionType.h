#pragma once

#include <cstdint>

namespace Modules::Loop {

// When a run-once object is meant to run: at the loop's start or when the game
// asks for it. Declared for callers that want to state it; the loop itself runs
// its executables only when asked (LoopManager::Execute).
enum class ExecutionType : std::int32_t {
    None = 0,
    OnStart = 1,
    Manually = 2,
};

}  // namespace Modules::Loop
