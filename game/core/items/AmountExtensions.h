#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace Items::Currency {

// How configured amounts become the whole amounts that costs are paid in.
class AmountExtensions final {
public:
    AmountExtensions() = delete;

    // `amount` truncated toward zero, as a whole currency amount; amounts beyond the
    // range of a 32-bit integer give its nearest end, and not-a-number gives 0.
    static std::int32_t ToWholeCurrency(float amount) {
        if (std::isnan(amount)) {
            return 0;
        }
        const double whole = std::trunc(static_cast<double>(amount));
        if (whole <= static_cast<double>(std::numeric_limits<std::int32_t>::min())) {
            return std::numeric_limits<std::int32_t>::min();
        }
        if (whole >= static_cast<double>(std::numeric_limits<std::int32_t>::max())) {
            return std::numeric_limits<std::int32_t>::max();
        }
        return static_cast<std::int32_t>(whole);
    }

    // `amount` truncated toward zero, as a whole resource amount.
    static float ToWholeResource(float amount) { return std::trunc(amount); }
};

}  // namespace Items::Currency
