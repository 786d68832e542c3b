// Pins the exact bytes each writer gives for records shaped like the saved
// ones, and both stored forms of an entry. A change here changes what is on
// players' disks: old entries must still load.

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "platform/serialization/ByteCode.h"
#include "platform/serialization/EngineJsonWriter.h"
#include "platform/serialization/GeneralJsonWriter.h"
#include "platform/serialization/JsonReader.h"
#include "support/serialization/SampleRecords.h"

namespace {

using namespace Platform::Serialization;
using namespace Samples;

// The two currency amounts are chosen apart: 1250.5 is exact in binary, while 0.1 is not, so the
// float and the widened double forms agree on the first and part on the second.
PlayerData GoldenPlayer() {
    PlayerData player;
    player.nickname = "Zo\xC3\xAB \xF0\x9F\x90\x89";  // "Zoë 🐉": a two-byte and a four-byte character
    player.level = 7;
    player.currencies = {{{0, 0}, 1250.5f}, {{0, 1}, 0.1f}};
    player.resources = {{{1, 0}, {7.5f, 10.0f}}};
    return player;
}

// One entry of each subtype and a null, in a fixed order. The fill task leaves isClaimed unset, so
// its default, false, must still be written.
TasksData GoldenTasks() {
    TasksData tasks;
    auto fill = std::make_unique<FillTaskData>();
    fill->guid = "3f2c8a1e-5b7d-4c09-9e61-0a4b2d7c8f13";
    fill->progress = {2, 5};
    auto simple = std::make_unique<SimpleTaskData>();
    simple->guid = "b91e0c44-7a2f-4d8e-a3c5-6f1d9e2b7a80";
    simple->isClaimed = true;
    simple->isDone = true;
    tasks.taskDatas.push_back(std::move(fill));
    tasks.taskDatas.push_back(std::move(simple));
    // A null entry must come out as null and not be dropped, or the list would shrink on saving.
    tasks.taskDatas.push_back(nullptr);
    return tasks;
}

// Digits are the fewest that identify the float, so 0.1f gives 0.1. A whole value keeps its
// fraction, 10.0, which marks it as a number with a fractional type.
TEST(GoldenText, EngineWriterGivesFieldsInDeclarationOrderWithFloatDigits) {
    EXPECT_EQ(WriteEngineJson(GoldenPlayer()),
              "{\"nickname\":\"Zo\xC3\xAB \xF0\x9F\x90\x89\",\"level\":7,"
              "\"currencies\":[{\"key\":{\"id\":0,\"value\":0},\"value\":1250.5},"
              "{\"key\":{\"id\":0,\"value\":1},\"value\":0.1}],"
              "\"resources\":[{\"key\":{\"id\":1,\"value\":0},\"amount\":{\"value\":7.5,\"max\":10.0}}]}");
}

TEST(GoldenText, GeneralWriterGivesTheSameTextWithWidenedFloats) {
    EXPECT_EQ(WriteGeneralJson(GoldenPlayer()),
              "{\"nickname\":\"Zo\xC3\xAB \xF0\x9F\x90\x89\",\"level\":7,"
              "\"currencies\":[{\"key\":{\"id\":0,\"value\":0},\"value\":1250.5},"
              "{\"key\":{\"id\":0,\"value\":1},\"value\":0.10000000149011612}],"
              "\"resources\":[{\"key\":{\"id\":1,\"value\":0},\"amount\":{\"value\":7.5,\"max\":10.0}}]}");
}

// The second argument is the number of spaces for each level. An empty list stays on one line as
// [], and a member never set, level, is still written.
TEST(GoldenText, GeneralWriterIndentsOnRequest) {
    PlayerData player;
    player.nickname = "Ann";
    player.currencies = {{{0, 1}, 2.0f}};
    EXPECT_EQ(WriteGeneralJson(player, 2),
              "{\n"
              "  \"nickname\": \"Ann\",\n"
              "  \"level\": 0,\n"
              "  \"currencies\": [\n"
              "    {\n"
              "      \"key\": {\n"
              "        \"id\": 0,\n"
              "        \"value\": 1\n"
              "      },\n"
              "      \"value\": 2.0\n"
              "    }\n"
              "  ],\n"
              "  \"resources\": []\n"
              "}");
}

// Both values lie beyond 2^53, where a double no longer holds every integer, and must appear as
// plain digits with no exponent. The smallest int64 has no positive counterpart, so code that
// negates before writing digits would overflow on it.
TEST(GoldenText, SixtyFourBitIntegersAreWrittenInFull) {
    EXPECT_EQ(WriteEngineJson(GameData{133497504000000000}), "{\"lastExit\":133497504000000000}");
    EXPECT_EQ(WriteGeneralJson(GameData{std::numeric_limits<std::int64_t>::min()}),
              "{\"lastExit\":-9223372036854775808}");
}

// The tag comes first, then guid and isClaimed, then the subtype's own member. With no float in
// the records, one expected text serves both writers.
TEST(GoldenText, PolymorphicEntriesLeadWithTheirTypeTag) {
    const std::string expected =
        "{\"taskDatas\":["
        "{\"$type\":\"FillTaskData\",\"guid\":\"3f2c8a1e-5b7d-4c09-9e61-0a4b2d7c8f13\",\"isClaimed\":false,"
        "\"progress\":{\"value\":2,\"max\":5}},"
        "{\"$type\":\"SimpleTaskData\",\"guid\":\"b91e0c44-7a2f-4d8e-a3c5-6f1d9e2b7a80\",\"isClaimed\":true,"
        "\"isDone\":true},"
        "null]}";
    EXPECT_EQ(WriteEngineJson(GoldenTasks()), expected);
    EXPECT_EQ(WriteGeneralJson(GoldenTasks()), expected);
}

// Two characters become the four UTF-16 bytes 7B 00 7D 00. Base64 turns the first three into ewB9
// and the one left over into AA==, padding included.
TEST(GoldenText, WrappedFormOfTheEmptyObject) {
    EXPECT_EQ(EncodeByteCode("{}"), "ewB9AA==");
}

// Fixes the plain and the wrapped text of one record, then goes back from the wrapped text to an
// equal record. The four-byte character becomes a surrogate pair, bytes 3D D8 09 DC, so both
// widths of UTF-16 character are covered.
TEST(GoldenText, BothStoredFormsOfARecord) {
    PlayerData player;
    player.nickname = "Zo\xC3\xAB \xF0\x9F\x90\x89";
    player.level = 7;
    const std::string plain = WriteEngineJson(player);
    EXPECT_EQ(
        plain,
        "{\"nickname\":\"Zo\xC3\xAB \xF0\x9F\x90\x89\",\"level\":7,\"currencies\":[],\"resources\":[]}");
    const std::string wrapped = EncodeByteCode(plain);
    EXPECT_EQ(wrapped,
              "ewAiAG4AaQBjAGsAbgBhAG0AZQAiADoAIgBaAG8A6wAgAD3YCdwiACwAIgBsAGUAdgBlAGwAIgA6ADcALAAiAGMAdQByAH"
              "IAZQBuAG"
              "MAaQBlAHMAIgA6AFsAXQAsACIAcgBlAHMAbwB1AHIAYwBlAHMAIgA6AFsAXQB9AA==");
    EXPECT_EQ(ParseJson<PlayerData>(DecodeByteCode(wrapped)), player);
    EXPECT_EQ(EncodeByteCode(WriteEngineJson(GameData{133497504000000000})),
              "ewAiAGwAYQBzAHQARQB4AGkAdAAiADoAMQAzADMANAA5ADcANQAwADQAMAAwADAAMAAwADAAMAAwADAAfQA=");
}

// The same two buffers pass through all the cases without being cleared, so a form that appended,
// or left an old tail behind a shorter text, would fail the comparison.
TEST(GoldenText, BufferFormsGiveTheSameBytesInPlaceOfWhatTheBufferHeld) {
    struct Case {
        const char* name;
        std::function<void(std::string&)> write;
        std::string json;
        std::string entry;
    };
    // The first two cases take their expected texts from the forms that return a string, the last
    // two from literals.
    const Case cases[] = {
        {"player", [](std::string& out) { WriteEngineJson(GoldenPlayer(), out); },
         WriteEngineJson(GoldenPlayer()), EncodeByteCode(WriteEngineJson(GoldenPlayer()))},
        {"tasks", [](std::string& out) { WriteEngineJson(GoldenTasks(), out); },
         WriteEngineJson(GoldenTasks()), EncodeByteCode(WriteEngineJson(GoldenTasks()))},
        {"game", [](std::string& out) { WriteEngineJson(GameData{133497504000000000}, out); },
         "{\"lastExit\":133497504000000000}",
         "ewAiAGwAYQBzAHQARQB4AGkAdAAiADoAMQAzADMANAA5ADcANQAwADQAMAAwADAAMAAwADAAMAAwADAAfQA="},
        {"empty object", [](std::string& out) { out = "{}"; }, "{}", "ewB9AA=="},
    };
    // Buffers kept from one save to the next, as a data manager keeps them,
    // holding a longer text at first.
    std::string json(500, '#');
    // The size matters to the pointer check below. The longest entry, the tasks, has 244
    // characters of JSON, thus 488 bytes of UTF-16 and 652 of Base64, which fits in 1000. A larger
    // case added here would need a larger start.
    std::string entry(1000, '#');
    const char* const entryMemory = entry.data();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        test.write(json);
        EXPECT_EQ(json, test.json);
        EncodeByteCode(json, entry);
        EXPECT_EQ(entry, test.entry);
        // An unchanged address shows that the entry was written into the existing memory, with
        // neither a new allocation nor a swap with another string.
        EXPECT_EQ(entry.data(), entryMemory) << "the entry fits the memory the buffer holds";
    }
}

TEST(GoldenText, WritersEscapeTextAlike) {
    // Appended one at a time because the first is a NUL, at which a string built from a literal
    // would end.
    std::string everyControl;
    for (int c = 0; c < 0x20; ++c) {
        everyControl += static_cast<char>(c);
    }
    // Only the control characters, the quote and the backslash need an escape in JSON. The slash,
    // delete, line separator and byte-order mark are there to show that the writers treat them
    // alike.
    const std::string texts[] = {everyControl, "quote \" backslash \\ slash / delete \x7F",
                                 "\xE2\x80\xA8 line separator, \xEF\xBB\xBF byte-order mark"};
    for (const auto& text : texts) {
        PlayerData player;
        player.nickname = text;
        EXPECT_EQ(WriteEngineJson(player), WriteGeneralJson(player));
        EXPECT_EQ(ParseJson<PlayerData>(WriteEngineJson(player)).nickname, text);
    }
    PlayerData controls;
    controls.nickname = everyControl.substr(0, 14);
    EXPECT_TRUE(WriteEngineJson(controls).starts_with(
        "{\"nickname\":\"\\u0000\\u0001\\u0002\\u0003\\u0004\\u0005\\u0006\\u0007\\b\\t\\n\\u000b\\f\\r\","))
        << WriteEngineJson(controls);
}

// Only the engine writer's text is pinned; the general writer's longer digits are merely read
// back.
struct FloatText {
    float value;
    std::string_view engine;
};

// The rows straddle the changes of notation: 0.0001 is plain but 1e-05 has an exponent, and 1e14
// is plain but 1e+15 is not. The smallest subnormal, about 1.4e-45, needs just one digit to be
// told from its neighbours.
const FloatText floatTexts[] = {
    {0.0f, "0.0"},
    {-0.0f, "-0.0"},
    {1.0f, "1.0"},
    {-2.5f, "-2.5"},
    {0.1f, "0.1"},
    {1250.5f, "1250.5"},
    {123456.0f, "123456.0"},
    {16777216.0f, "16777216.0"},
    {0.0001f, "0.0001"},
    {0.00001f, "1e-05"},
    {1e14f, "100000000000000.0"},
    {1e15f, "1e+15"},
    {1.5e15f, "1.5e+15"},
    {123.456f, "123.456"},
    {0.00123f, "0.00123"},
    {-0.00005f, "-5e-05"},
    {FLT_MAX, "3.4028235e+38"},
    {-FLT_MAX, "-3.4028235e+38"},
    {FLT_MIN, "1.1754944e-38"},
    {FLT_TRUE_MIN, "1e-45"},
};

TEST(GoldenText, EngineWriterGivesShortestFloatDigitsThatReadBackExactly) {
    for (const auto& entry : floatTexts) {
        const std::string text = WriteEngineJson(entry.value);
        EXPECT_EQ(text, entry.engine);
        const float back = ParseJson<float>(text);
        EXPECT_EQ(back, entry.value) << text;
        // Zero and negative zero compare equal, so only the sign bit shows that "-0.0" kept its
        // sign.
        EXPECT_EQ(std::signbit(back), std::signbit(entry.value)) << text;
        EXPECT_EQ(ParseJson<float>(WriteGeneralJson(entry.value)), entry.value)
            << WriteGeneralJson(entry.value);
    }
}

// A double needs no widening, so the two writers have the same digits to give. The values include
// both sides of the change to an exponent and the smallest subnormal, 5e-324.
TEST(GoldenText, WritersCoincideOnDoubles) {
    const double values[] = {0.0, 0.1, 1.0, 1e15, 1e16, 1e-5, 123456789.125, -1e300, 5e-324};
    for (const double value : values) {
        EXPECT_EQ(WriteEngineJson(value), WriteGeneralJson(value));
        EXPECT_EQ(ParseJson<double>(WriteEngineJson(value)), value);
    }
}

}  // namespace
