/*
 * Checks a float range: interpolation, random draws and the JSON form. The ends may come in either
 * order, and draws use a shared random source, so the tests seed it before drawing.
 */
#include "framework/core/common/Range.h"

#include "framework/core/common/JsonFields.h"
#include "platform/engine/Random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace {

using Modules::Common::Range;
using nlohmann::ordered_json;

TEST(RangeTest, LerpClampsItsParameterToTheInterval) {
    struct Case {
        Range range;
        float t;
        float expected;
    };
    // Parameters -1 and 7 are held to 0 and 1. A reversed range runs downward: 4 + (2 - 4) * 0.25
    // = 3.5.
    const Case cases[] = {
        {{2, 4}, -1.0f, 2.0f}, {{2, 4}, 0.0f, 2.0f}, {{2, 4}, 0.5f, 3.0f},
        {{2, 4}, 1.0f, 4.0f},  {{2, 4}, 7.0f, 4.0f}, {{4, 2}, 0.25f, 3.5f},
    };
    for (const auto& [range, t, expected] : cases) {
        EXPECT_FLOAT_EQ(range.Lerp(t), expected) << range.min << ".." << range.max << " at " << t;
    }
}

TEST(RangeTest, LerpOfNotANumberIsNotANumber) {
    // NaN fails every ordered comparison, so clamping must let it through instead of turning it
    // into one of the ends.
    EXPECT_TRUE(std::isnan(Range(2, 4).Lerp(std::numeric_limits<float>::quiet_NaN())));
}

TEST(RangeTest, GetRandomStaysBetweenTheEndsWhicheverWayRound) {
    Platform::Random::InitState(12345);
    for (const Range range : {Range(10, 20), Range(20, 10), Range(-1, 1), Range(3, 3)}) {
        // Sorting the ends gives bounds that also suit reversed ranges. Both are inclusive, so the
        // range from 3 to 3 must give exactly 3.
        const float low = std::min(range.min, range.max);
        const float high = std::max(range.min, range.max);
        for (int draw = 0; draw < 1000; ++draw) {
            const float value = range.GetRandom();
            ASSERT_GE(value, low);
            ASSERT_LE(value, high);
        }
    }
}

TEST(RangeTest, GetRandomDrawsFromTheEnginesSharedSource) {
    Platform::Random::InitState(99);
    const float first = Range(0, 100).GetRandom();
    // The same seed restarts the sequence, so the draw repeats only if GetRandom uses this source.
    Platform::Random::InitState(99);
    EXPECT_EQ(Range(0, 100).GetRandom(), first);
}

TEST(RangeJsonTest, WritesMinThenMaxAndReadsThemBack) {
    EXPECT_EQ(ordered_json(Range(0.5f, 2)).dump(), R"({"min":0.5,"max":2.0})");
    EXPECT_EQ(ordered_json::parse(R"({"min": 1, "max": 2.5})").get<Range>(), Range(1, 2.5f));
    EXPECT_EQ(ordered_json::parse(R"({"max": 3})").get<Range>(), Range(0, 3));
}

TEST(RangeJsonTest, RefusesValuesAFloatCannotHold) {
    using Modules::Common::Json::ReadError;
    // The largest float is about 3.4e38, so -1e39 does not fit although a double holds it.
    EXPECT_THROW(ordered_json::parse(R"({"min": -1e39})").get<Range>(), ReadError);
    EXPECT_THROW(ordered_json::parse(R"({"min": "low"})").get<Range>(), ReadError);
    EXPECT_THROW(ordered_json::parse(R"(null)").get<Range>(), ReadError);
}

}  // namespace
