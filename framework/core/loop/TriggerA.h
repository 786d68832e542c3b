#pragma once

#include <optional>

#include "framework/core/loop/Trigger.h"

namespace Modules::Loop {

// A holder for a valued trigger, made empty; whoever owns it fills `listeners`.
template <class T>
class TriggerA {
public:
    TriggerA() = default;

    // Empty after construction.
    std::optional<Trigger<T>> listeners;
};

}  // namespace Modules::Loop
