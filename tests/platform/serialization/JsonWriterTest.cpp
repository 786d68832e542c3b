/*
 * Checks what the two JSON writers refuse and where their output must be identical. Values that
 * could not be loaded again must raise a WriteError with the path of the member, the same from
 * both writers. The remaining tests compare the writers' texts directly and read some back, with
 * attention to escapes in values, member names and type tags. Texts may differ only for plain
 * float members, so the shared record avoids setting one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/serialization/EngineJsonWriter.h"
#include "platform/serialization/GeneralJsonWriter.h"
#include "platform/serialization/JsonReader.h"
#include "support/serialization/SampleRecords.h"

namespace {

using namespace Platform::Serialization;
using namespace Samples;

// The spoil function damages one member of a default-built record, so the error can have only one
// cause and one path.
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
         // The first amount is good and the second is not, so the path must carry the index 1 and
         // not merely name the list.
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

// Each row starts from a fresh record, as damage left from an earlier row could be reported first.
TEST(JsonWriter, RefusesValuesThatWouldNotLoadAgain) {
    for (const auto& entry : unwritable) {
        EveryKind value;
        entry.spoil(value);
        // Both writers are held to the same path and reason. The offset in the UTF-8 row counts
        // from zero: in "ab" followed by a lone lead byte, the bad byte is 2.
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

TEST(JsonWriter, EscapesTextAsTheGeneralWriterWhereverTheEscapeFalls) {
    // The NUL is built by count, because the literal "\0" would give an empty string.
    const std::string escaped[] = {"\"", "\\", "\n", std::string(1, '\0'), "\x1F"};
    const std::string plain[] = {"", "a", "abc defgh", "\xC3\xAB", "\x7F"};
    for (const std::string& escape : escaped) {
        for (const std::string& text : plain) {
            // Puts the escape first, last, between plain runs and next to another escape, so that
            // text copied in runs is tested at each place where a run starts, ends or is empty.
            for (const std::string& value : {escape, escape + text, text + escape, text + escape + text,
                                             escape + escape + text, text + escape + escape}) {
                EXPECT_EQ(WriteEngineJson(value), WriteGeneralJson(value));
                EXPECT_EQ(ParseJson<std::string>(WriteEngineJson(value)), value);
            }
        }
    }
}

// Names and tags that cannot be written as they stand: a quote, a backslash,
// a control character, a character outside ASCII.
struct OddNames {
    std::int32_t quoted = 1;
    std::string accented = "x";
    bool tab = true;
    static constexpr auto Fields() {
        return std::tuple{Field{"say \"hi\"", &OddNames::quoted}, Field{"na\xC3\xAFve", &OddNames::accented},
                          Field{"tab\there", &OddNames::tab}};
    }
};

// The virtual destructor also makes the type polymorphic, which the dynamic casts in the test
// below require.
struct Shape {
    virtual ~Shape() = default;
};
struct Dot : Shape {
    std::int32_t size = 2;
    static constexpr auto Fields() { return std::tuple{Field{"size", &Dot::size}}; }
};
struct Line : Shape {
    std::int32_t length = 3;
    static constexpr auto Fields() { return std::tuple{Field{"back\\slash", &Line::length}}; }
};
// The parameter only selects the base type, so no Shape is needed to ask for its subtypes. The
// second tag contains quotes, and must be escaped on writing and matched unescaped on reading.
constexpr auto PolymorphicSubtypes(std::type_identity<Shape>) {
    return std::tuple{Subtype<Dot>{"Dot"}, Subtype<Line>{"Line \"odd\""}};
}
struct Drawing {
    std::vector<std::shared_ptr<Shape>> shapes;
    static constexpr auto Fields() { return std::tuple{Field{"shapes", &Drawing::shapes}}; }
};

TEST(JsonWriter, EscapesNamesAndTagsThatCannotBeWrittenAsTheyStand) {
    EXPECT_EQ(WriteEngineJson(OddNames{}),
              "{\"say \\\"hi\\\"\":1,\"na\xC3\xAFve\":\"x\",\"tab\\there\":true}");
    EXPECT_EQ(WriteGeneralJson(OddNames{}), WriteEngineJson(OddNames{}));
    Drawing drawing;
    // Line comes first although it is listed second, so the subtype must follow from the object
    // and not from its place. The null has no tag.
    drawing.shapes = {std::make_shared<Line>(), std::make_shared<Dot>(), nullptr};
    const std::string text = WriteEngineJson(drawing);
    EXPECT_EQ(text,
              "{\"shapes\":[{\"$type\":\"Line "
              "\\\"odd\\\"\",\"back\\\\slash\":3},{\"$type\":\"Dot\",\"size\":2},null]}");
    EXPECT_EQ(WriteGeneralJson(drawing), text);
    const Drawing back = ParseJson<Drawing>(text);
    ASSERT_EQ(back.shapes.size(), 3u);
    // Equal text would not prove that the right class was built, so the dynamic type of each entry
    // is checked.
    EXPECT_NE(dynamic_cast<const Line*>(back.shapes[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<const Dot*>(back.shapes[1].get()), nullptr);
}

}  // namespace
