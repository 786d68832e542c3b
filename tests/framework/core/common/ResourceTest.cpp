/*
 * Checks an amount stored with its cap, for int and float, together with the helpers that test,
 * refill, empty and measure it. The helpers return results and leave their argument alone. The
 * JSON tests fix the member order and show which numbers each element type takes.
 */
#include "framework/core/common/Resource.h"
#include "framework/core/common/ResourceExtensions.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace {

using Modules::Common::Resource;
using Modules::Common::ResourceExtensions;
using nlohmann::ordered_json;

TEST(ResourceTest, APlainNumberConvertsToAFullResourceOfThatAmount) {
    // Copy initialization works only while the constructor stays implicit; 5 becomes 5 out of 5.
    const Resource<int> fromInt = 5;
    const Resource<float> fromFloat = 2.5f;

    EXPECT_EQ(fromInt, Resource<int>(5, 5));
    EXPECT_EQ(fromFloat, Resource<float>(2.5f, 2.5f));
}

TEST(ResourceTest, IsFullOnceTheAmountReachesTheCap) {
    struct Case {
        Resource<int> resource;
        bool full;
    };
    // Full means the amount is at least the cap, so 6/5 and 0/0 count as full while -1/0 does not.
    const Case cases[] = {{{5, 5}, true}, {{6, 5}, true}, {{4, 5}, false}, {{0, 0}, true}, {{-1, 0}, false}};
    for (const auto& [resource, full] : cases) {
        EXPECT_EQ(ResourceExtensions::IsFull(resource), full) << resource.value << "/" << resource.max;
    }
}

TEST(ResourceTest, CeilRefillsAndFloorEmptiesUnderTheSameCap) {
    const Resource<float> source(2.5f, 10.0f);

    EXPECT_EQ(ResourceExtensions::Ceil(source), Resource<float>(10.0f, 10.0f));
    EXPECT_EQ(ResourceExtensions::Floor(source), Resource<float>(0.0f, 10.0f));
    EXPECT_EQ(ResourceExtensions::Ceil(Resource<int>(3, 8)), Resource<int>(8, 8));
    // The source is compared again to show that Ceil and Floor did not change it.
    EXPECT_EQ(source, Resource<float>(2.5f, 10.0f));
}

TEST(ResourceTest, RatioIsTheFillAndZeroForAZeroCap) {
    struct Case {
        Resource<float> resource;
        float ratio;
    };
    // The ratio is not limited to 1: 6/4 gives 1.5. A zero cap gives 0 instead of a division
    // result, and -0.0 counts as zero too.
    const Case cases[] = {
        {{3.0f, 4.0f}, 0.75f}, {{4.0f, 4.0f}, 1.0f}, {{6.0f, 4.0f}, 1.5f},
        {{1.0f, 0.0f}, 0.0f},  {{0.0f, 0.0f}, 0.0f}, {{1.0f, -0.0f}, 0.0f},
    };
    for (const auto& [resource, ratio] : cases) {
        EXPECT_EQ(ResourceExtensions::Ratio(resource), ratio) << resource.value << "/" << resource.max;
    }
}

TEST(ResourceJsonTest, WritesTheAmountThenTheCapAndReadsThemBack) {
    const Resource<float> energy(2.5f, 10.0f);
    const Resource<int> progress(3, 8);

    EXPECT_EQ(ordered_json(energy).dump(), R"({"value":2.5,"max":10.0})");
    EXPECT_EQ(ordered_json(progress).dump(), R"({"value":3,"max":8})");
    EXPECT_EQ(ordered_json(energy).get<Resource<float>>(), energy);
    EXPECT_EQ(ordered_json(progress).get<Resource<int>>(), progress);
}

TEST(ResourceJsonTest, AFloatResourceTakesWholeNumbersAndAMissingMemberKeepsItsValue) {
    EXPECT_EQ(ordered_json::parse(R"({"value": 3, "max": 8})").get<Resource<float>>(),
              Resource<float>(3.0f, 8.0f));

    Resource<float> resource(1.0f, 9.0f);
    // get_to reads into the existing object, so the absent max stays 9 while value becomes 4.
    ordered_json::parse(R"({"value": 4})").get_to(resource);
    EXPECT_EQ(resource, Resource<float>(4.0f, 9.0f));
}

TEST(ResourceJsonTest, AnIntegerResourceTakesWholeNumbersWrittenAsFloats) {
    EXPECT_EQ(ordered_json::parse(R"({"value": 3.0, "max": 8.0})").get<Resource<int>>(), Resource<int>(3, 8));
}

TEST(ResourceJsonTest, RefusesNumbersTheFieldCannotHold) {
    using Modules::Common::Json::ReadError;
    // 4294967296 is 2 to the 32nd power, which a plain cast to a 32-bit integer would turn into 0.
    EXPECT_THROW(ordered_json::parse(R"({"value": 4294967296})").get<Resource<int>>(), ReadError);
    EXPECT_THROW(ordered_json::parse(R"({"value": 0.5})").get<Resource<int>>(), ReadError);
    EXPECT_THROW(ordered_json::parse(R"({"max": 1e300})").get<Resource<float>>(), ReadError);
    EXPECT_THROW(ordered_json::parse(R"({"max": true})").get<Resource<float>>(), ReadError);
    // A bare number converts to a resource in code but is refused in JSON, where an object is
    // required.
    EXPECT_THROW(ordered_json::parse(R"(5)").get<Resource<float>>(), ReadError);
}

}  // namespace
