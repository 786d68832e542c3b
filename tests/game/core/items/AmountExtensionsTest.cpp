/*
 * Checks the conversion of fractional amounts to whole ones, both as a 32-bit integer and as a
 * float.
 */
#include "game/core/items/AmountExtensions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

using Items::Currency::AmountExtensions;

TEST(AmountExtensions, TruncatesCostsTowardZero) {
    struct Case {
        float amount;
        std::int32_t currency;
        float resource;
    };
    // The negative row separates truncation from rounding down: -1.5 gives -1, not -2. An amount
    // of 0.9 becomes 0.
    const Case cases[] = {
        {2.7f, 2, 2.0f}, {2.0f, 2, 2.0f}, {0.9f, 0, 0.0f}, {-1.5f, -1, -1.0f}, {0.0f, 0, 0.0f},
    };
    for (const auto& [amount, currency, resource] : cases) {
        EXPECT_EQ(AmountExtensions::ToWholeCurrency(amount), currency) << amount;
        EXPECT_EQ(AmountExtensions::ToWholeResource(amount), resource) << amount;
    }
}

// Casting a float outside the integer's range is undefined in C++, so such values need handling
// before the cast: 1e10 gives 2147483647, and NaN gives 0.
TEST(AmountExtensions, GivesTheNearestWholeCurrencyForAmountsBeyondItsRange) {
    constexpr auto max = std::numeric_limits<std::int32_t>::max();
    constexpr auto min = std::numeric_limits<std::int32_t>::min();

    EXPECT_EQ(AmountExtensions::ToWholeCurrency(1e10f), max);
    EXPECT_EQ(AmountExtensions::ToWholeCurrency(-1e10f), min);
    EXPECT_EQ(AmountExtensions::ToWholeCurrency(std::numeric_limits<float>::infinity()), max);
    EXPECT_EQ(AmountExtensions::ToWholeCurrency(std::numeric_limits<float>::quiet_NaN()), 0);
}

}  // namespace
