#pragma once

#include "framework/core/common/Resource.h"

namespace Modules::Common {

// Operations on a resource; each gives a new value and leaves its argument alone.
class ResourceExtensions final {
public:
    ResourceExtensions() = delete;

    // The resource refilled: its amount raised to its cap.
    template <class T>
    static constexpr Resource<T> Ceil(const Resource<T>& source) {
        return Resource<T>(source.max, source.max);
    }

    // The resource emptied: an amount of zero under the same cap.
    template <class T>
    static constexpr Resource<T> Floor(const Resource<T>& source) {
        return Resource<T>(T{}, source.max);
    }

    // How full the resource is, `value` / `max`; 0 when the cap is 0, so a bar
    // drawn from it never receives an infinite or not-a-number fill.
    static constexpr float Ratio(const Resource<float>& source) {
        return source.max == 0.0f ? 0.0f : source.value / source.max;
    }

    // True when the amount has reached its cap.
    static constexpr bool IsFull(const Resource<int>& source) { return source.value >= source.max; }
};

}  // namespace Modules::Common
