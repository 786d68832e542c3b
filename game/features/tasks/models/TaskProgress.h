#pragma once

#include <cstdint>
#include <limits>

#include "game/features/tasks/data/TasksData.h"
#include "game/features/tasks/models/TaskState.h"

namespace Tasks::Models {

// The arithmetic of counted progress.
class TaskProgress final {
public:
    TaskProgress() = delete;

    // `progress` + `delta`, held at the ends of a 32-bit integer instead of overflowing.
    static constexpr std::int32_t Add(std::int32_t progress, std::int32_t delta) {
        const std::int64_t sum = std::int64_t{progress} + delta;
        if (sum > std::numeric_limits<std::int32_t>::max()) {
            return std::numeric_limits<std::int32_t>::max();
        }
        if (sum < std::numeric_limits<std::int32_t>::min()) {
            return std::numeric_limits<std::int32_t>::min();
        }
        return static_cast<std::int32_t>(sum);
    }

    // The state a counted task shows: complete once the progress reaches the target,
    // then Claimed or Done by its flag; InProgress before (whatever the flag says).
    static TaskState StateOf(const Data::FillTaskData& data) {
        if (data.progress.value >= data.progress.max) {
            return data.isClaimed ? TaskState::Claimed : TaskState::Done;
        }
        return TaskState::InProgress;
    }
};

}  // namespace Tasks::Models
