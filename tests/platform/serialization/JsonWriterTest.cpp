#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "platform/serialization/EngineJsonWriter.h"
#include "platform/serialization/GeneralJsonWriter.h"
#include "support/serialization/SampleRecords.h"

namespace {

using namespace Platform::Serialization;
using namespace Samples;

struct Unwritable {
    const char* name;
    std::function<void(EveryKind&)> spoil;
    const char* path;
    const char* reason;
};

const Unwritable unwritable[] = {
    {"NaN float", [](EveryKind& v) { v.ratio = std::nanf(""); }, "$.ratio",
     "the number is NaN, which JSON cannot hold"},
    {"infinite double", [](EveryKind& v) { v.precise = -HUGE_VAL; }, "$.precise",
     "the number is infinite, which JSON cannot hold"},
    {"NaN inside a nested list",
     [](EveryKind& v) {
         v.player.currencies = {{{0, 0}, 1.0f}, {{0, 1}, NAN}};
     },
     "$.player.currencies[1].value", "the number is NaN, which JSON cannot hold"},
    {"NaN inside a type with its own conversions", [](EveryKind& v) { v.energy.max = INFINITY; },
     "$.energy.max", "the number is infinite, which JSON cannot hold"},
    {"text that is not UTF-8", [](EveryKind& v) { v.player.nickname = "ab\xC3"; }, "$.player.nickname",
     "text is not valid UTF-8 at byte 2"},
    {"undefined enumerator", [](EveryKind& v) { v.state = static_cast<TaskState>(9); }, "$.state",
     "9 is not a defined value of Samples::TaskState"},
};

TEST(JsonWriter, RefusesValuesThatWouldNotLoadAgain) {
    for (const auto& entry : unwritable) {
        EveryKind value;
        entry.spoil(value);
        for (int writer = 0; writer < 2; ++writer) {
            try {
                writer == 0 ? WriteEngineJson(value) : WriteGeneralJson(value);
                ADD_FAILURE() << entry.name << " was written";
            } catch (const WriteError& error) {
                EXPECT_EQ(error.Path(), entry.path) << entry.name;
                EXPECT_EQ(error.Reason(), entry.reason) << entry.name;
            }
        }
    }
}

TEST(JsonWriter, WritersCoincideOnRecordsWithoutFloatMembers) {
    EveryKind value;
    value.text = "x";
    value.wide = -1;
    value.huge = std::numeric_limits<std::uint64_t>::max();
    value.precise = 0.2;
    value.state = TaskState::InProgress;
    value.key = {4, 5};
    value.player.resources = {{{1, 0}, {0.1f, 0.2f}}};  // floats written by their own conversions
    value.grid = {{1}};
    EXPECT_EQ(WriteEngineJson(value), WriteGeneralJson(value));
}

}  // namespace
