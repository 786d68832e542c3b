/*
 * Checks the limit on how deep arrays and objects may nest, first in the scan that finds the
 * offending bracket, then in the parsing that relies on it. Errors must come as a ReadError at the
 * root path, before deep input can exhaust the stack.
 */
#include "platform/serialization/JsonText.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/serialization/JsonReader.h"
#include "platform/serialization/SerializationError.h"

namespace {

using Platform::Serialization::FindTooDeepNesting;
using Platform::Serialization::MaxJsonDepth;
using Platform::Serialization::ReadError;

// `levels` arrays, one inside the other.
std::string Nested(std::size_t levels) {
    return std::string(levels, '[') + std::string(levels, ']');
}

// The limit is 3 here, and the result is the byte offset, from zero, of the first bracket that
// opens a fourth level. In the row with an escaped backslash, the quote after it does close the
// string, so the brackets count and the third of them, at 9, is too deep.
TEST(JsonText, FindsTheFirstBracketBeyondTheDepthLimitAndNoneInsideStrings) {
    const struct {
        std::string text;
        std::optional<std::size_t> found;
    } cases[] = {
        {"{}", std::nullopt},
        {"[[[]]]", std::nullopt},
        {"[[[[]]]]", 3},
        {R"({"a":{"b":[1]}})", std::nullopt},
        {R"({"a":{"b":[{}]}})", 11},
        {R"(["[[[[[[", "\"[[[[["])", std::nullopt},
        {R"(["\\", [[[]]]])", 9},
        {"[]]]][[[", std::nullopt},  // stray closers never lower the count below zero
        {"[[]][[[[]]]]", 7},
    };
    for (const auto& example : cases) {
        EXPECT_EQ(FindTooDeepNesting(example.text, 3), example.found) << example.text;
    }
}

TEST(JsonText, ADocumentAtTheLimitParsesAndOneLevelMoreIsAReadError) {
    EXPECT_TRUE(Platform::Serialization::ParseJsonText(Nested(MaxJsonDepth)).is_array());
    try {
        Platform::Serialization::ParseJsonText(Nested(MaxJsonDepth + 1));
        ADD_FAILURE() << "parsed a document nested too deep";
    } catch (const ReadError& error) {
        EXPECT_EQ(error.Path(), "$");
        // Byte 200 is the 201st bracket, since offsets start at zero.
        EXPECT_EQ(error.Reason(), "arrays and objects nest deeper than 200 levels (at byte 200)");
    }
}

TEST(JsonText, ASavedRecordNestedTwentyThousandLevelsDeepIsAReadErrorNotACrash) {
    const std::string deep = "{\"entries\":" + Nested(20000) + "}";
    EXPECT_THROW(Platform::Serialization::ParseJson<int>(deep), ReadError);
    EXPECT_THROW(Platform::Serialization::ParseJsonText(std::string(20000, '{')), ReadError);
}

}  // namespace
