/*
 * Checks that JSON text, and documents built in code, become typed records, and that a value a
 * member cannot hold is refused with a ReadError. Round trips through both writers show what must
 * survive; a small record with unusual defaults shows what happens to members that are missing,
 * unknown or partly given. A table of bad documents then drives one loop that compares the path
 * and the reason of each error. The tests of accepted values sit right at the limits which that
 * table steps over, so the two should be changed together.
 */
#include "platform/serialization/JsonReader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "platform/serialization/EngineJsonWriter.h"
#include "platform/serialization/GeneralJsonWriter.h"
#include "support/serialization/SampleRecords.h"

namespace {

using namespace Platform::Serialization;
using namespace Samples;

// Integers sit at the ends of their ranges, so a reader or writer that goes through a narrower or
// signed type changes them. The grid has an empty row between full ones, and the tasks have a null
// between nothing and nothing else but real entries' ends, so positions count as well as contents.
EveryKind FilledEveryKind() {
    EveryKind value;
    value.text = "caf\xC3\xA9 \xF0\x9F\x8D\xB5";
    value.flag = true;
    value.tiny = -128;
    value.small = 65535;
    value.number = std::numeric_limits<int>::min();
    value.count = std::numeric_limits<unsigned>::max();
    value.wide = std::numeric_limits<std::int64_t>::min();
    value.huge = std::numeric_limits<std::uint64_t>::max();
    // Neither 0.3f nor a third is a short binary fraction, so they come back equal only if the
    // writers give enough digits.
    value.ratio = 0.3f;
    value.precise = 1.0 / 3.0;
    value.state = TaskState::Claimed;
    // A present zero, which must not come back as an empty optional.
    value.maybe = 0;
    value.key = {1, 2};
    value.energy = {3.25f, 10.0f};
    value.spread = {-1.5f, 2.5f};
    value.player.nickname = "Ann";
    value.player.level = 3;
    value.player.currencies = {{{0, 0}, 5.0f}};
    value.player.resources = {{{1, 0}, {1.0f, 2.0f}}};
    value.grid = {{1, 2, 3}, {}, {4}};
    auto fill = std::make_unique<FillTaskData>();
    fill->guid = "a";
    fill->progress = {1, 4};
    value.tasks.push_back(std::move(fill));
    value.tasks.push_back(nullptr);
    auto simple = std::make_shared<SimpleTaskData>();
    simple->isDone = true;
    value.shared = simple;
    return value;
}

// The comparison goes through SameEveryKind because the record holds smart pointers, whose own
// equality compares addresses, and a record that was read has new objects. The indented text adds
// whitespace to be skipped; the last line goes through a document without any text.
TEST(JsonReader, EveryKindOfMemberRoundTripsThroughBothWriters) {
    const EveryKind original = FilledEveryKind();
    EXPECT_TRUE(SameEveryKind(ParseJson<EveryKind>(WriteEngineJson(original)), original));
    EXPECT_TRUE(SameEveryKind(ParseJson<EveryKind>(WriteGeneralJson(original)), original));
    EXPECT_TRUE(SameEveryKind(ParseJson<EveryKind>(WriteGeneralJson(original, 4)), original));
    EXPECT_TRUE(SameEveryKind(FromJson<EveryKind>(ToJson(original)), original));
}

// Each default differs from zero or empty, so a member that was reset can be told from one left
// alone.
struct WithDefaults {
    std::string name = "unnamed";
    int level = 5;
    std::vector<int> items = {1, 2};
    Key key{3, 4};
    static constexpr auto Fields() {
        return std::tuple{Field{"name", &WithDefaults::name}, Field{"level", &WithDefaults::level},
                          Field{"items", &WithDefaults::items}, Field{"key", &WithDefaults::key}};
    }
};

// Reading starts from a default-built record and touches only the members present in the JSON.
TEST(JsonReader, MissingMembersKeepTheirDefaults) {
    const auto empty = ParseJson<WithDefaults>("{}");
    EXPECT_EQ(empty.name, "unnamed");
    EXPECT_EQ(empty.level, 5);
    EXPECT_EQ(empty.items, (std::vector<int>{1, 2}));
    EXPECT_EQ(empty.key, (Key{3, 4}));

    // The rule holds inside nested objects too: the key takes id 7 from the text and keeps value 4
    // from the default of the outer record, not from a fresh Key.
    const auto partial = ParseJson<WithDefaults>(R"({"level":9,"key":{"id":7}})");
    EXPECT_EQ(partial.name, "unnamed");
    EXPECT_EQ(partial.level, 9);
    EXPECT_EQ(partial.key, (Key{7, 4}));
}

// The unknown member holds a nested array and object, which must be passed over whole. A type tag
// means nothing on a record that is not polymorphic, so even an unknown one is ignored there.
TEST(JsonReader, UnknownMembersAreIgnored) {
    const auto value = ParseJson<WithDefaults>(R"({"extra":[1,{"x":null}],"level":2,"$type":"Nope"})");
    EXPECT_EQ(value.level, 2);
}

// The default list is {1, 2}. Reading [9] must give {9} and not {1, 2, 9}, and an empty array must
// clear the list, unlike a missing member, which leaves it.
TEST(JsonReader, ListsAreReplacedNotAppended) {
    EXPECT_EQ(ParseJson<WithDefaults>(R"({"items":[9]})").items, std::vector<int>{9});
    EXPECT_TRUE(ParseJson<WithDefaults>(R"({"items":[]})").items.empty());
}

// The path must match in full, while the reason need only be the start of the error's reason. That
// lets the rows for malformed text stop at "invalid JSON: " and not depend on the parser's own
// wording.
struct Refusal {
    const char* json;
    const char* path;
    const char* reason;
};

// Each document breaks one member of EveryKind.
const Refusal refusals[] = {
    // wrong JSON kind
    {R"({"text":5})", "$.text", "expected a string, found an integer"},
    {R"({"text":null})", "$.text", "expected a string, found null"},
    {R"({"flag":1})", "$.flag", "expected a boolean, found an integer"},
    {R"({"number":"5"})", "$.number", "expected an integer, found a string"},
    {R"({"number":true})", "$.number", "expected an integer, found a boolean"},
    {R"({"ratio":"0.5"})", "$.ratio", "expected a number, found a string"},
    {R"({"player":[]})", "$.player", "expected an object, found an array"},
    {R"({"player":{"currencies":{}}})", "$.player.currencies", "expected an array, found an object"},
    {R"({"grid":[[1],[2,"x"]]})", "$.grid[1][1]", "expected an integer, found a string"},
    {R"({"maybe":"x"})", "$.maybe", "expected an integer, found a string"},
    // numbers the member cannot hold
    {R"({"number":2147483648})", "$.number", "2147483648 is out of range for int32"},
    {R"({"number":-2147483649})", "$.number", "-2147483649 is out of range for int32"},
    {R"({"player":{"level":4294967296}})", "$.player.level", "4294967296 is out of range for int32"},
    {R"({"count":-1})", "$.count", "-1 is out of range for uint32"},
    {R"({"count":4294967296})", "$.count", "4294967296 is out of range for uint32"},
    {R"({"tiny":128})", "$.tiny", "128 is out of range for int8"},
    {R"({"tiny":-129})", "$.tiny", "-129 is out of range for int8"},
    {R"({"small":65536})", "$.small", "65536 is out of range for uint16"},
    {R"({"small":-0.5})", "$.small", "expected an integer, found -0.5"},
    {R"({"wide":9223372036854775808})", "$.wide", "9223372036854775808 is out of range for int64"},
    {R"({"wide":-9223372036854775809})", "$.wide",
     "-9.223372036854776e+18 is too large to read as an exact integer"},
    {R"({"wide":9007199254740993.0})", "$.wide",
     "9.007199254740992e+15 is too large to read as an exact integer"},
    {R"({"wide":1e19})", "$.wide", "1e+19 is out of range for int64"},
    {R"({"wide":9.3e18})", "$.wide", "9.3e+18 is out of range for int64"},
    {R"({"huge":18446744073709551616})", "$.huge", "1.8446744073709552e+19 is out of range for uint64"},
    {R"({"huge":-1})", "$.huge", "-1 is out of range for uint64"},
    {R"({"number":2.5})", "$.number", "expected an integer, found 2.5"},
    {R"({"number":1e300})", "$.number", "1e+300 is out of range for int32"},
    {R"({"ratio":1e39})", "$.ratio", "1e+39 is out of range for float"},
    {R"({"ratio":-3.5e38})", "$.ratio", "-3.5e+38 is out of range for float"},
    // enumerations
    {R"({"state":4})", "$.state", "4 is not a defined value of Samples::TaskState"},
    {R"({"state":-1})", "$.state", "-1 is not a defined value of Samples::TaskState"},
    {R"({"state":"Done"})", "$.state", "expected an integer, found a string"},
    {R"({"state":1.5})", "$.state", "expected an integer, found 1.5"},
    // types with their own conversions
    {R"({"key":{"id":"1"}})", "$.key.id", "expected an integer, found a string"},
    {R"({"key":{"value":2147483648}})", "$.key.value", "2147483648 is out of range for int32"},
    {R"({"key":[1,2]})", "$.key", "expected an object, found an array"},
    {R"({"energy":{"max":1e40}})", "$.energy.max", "1e+40 is out of range for float"},
    {R"({"player":{"resources":[{"amount":{"value":true}}]}})", "$.player.resources[0].amount.value",
     "expected a number, found a boolean"},
    {R"({"spread":{"min":"x","max":1}})", "$.spread", "type must be number, but is string"},
    {R"({"spread":{"min":1}})", "$.spread", "key 'max' not found"},
    // polymorphic entries
    {R"({"tasks":[{"guid":"a"}]})", "$.tasks[0]",
     "the entry has no \"$type\" tag (expected one of FillTaskData, SimpleTaskData)"},
    {R"({"tasks":[{"$type":3}]})", "$.tasks[0].$type", "expected a string, found an integer"},
    {R"({"tasks":[{"$type":"RateUsTaskData"}]})", "$.tasks[0].$type",
     "unknown type tag \"RateUsTaskData\" (expected one of FillTaskData, SimpleTaskData)"},
    {R"({"tasks":[{"$type":"filltaskdata"}]})", "$.tasks[0].$type",
     "unknown type tag \"filltaskdata\" (expected one of FillTaskData, SimpleTaskData)"},
    {R"({"tasks":["FillTaskData"]})", "$.tasks[0]", "expected an object, found a string"},
    {R"({"tasks":[null,{"$type":"FillTaskData","progress":{"value":"1"}}]})", "$.tasks[1].progress.value",
     "expected an integer, found a string"},
    {R"({"shared":{"$type":"SimpleTaskData","isDone":0}})", "$.shared.isDone",
     "expected a boolean, found an integer"},
    // not JSON at all
    {R"({"text":"a")", "$", "invalid JSON: "},
    {R"({"number":NaN})", "$", "invalid JSON: "},
    {R"({"number":1e400})", "$", "invalid JSON: "},
    {"{\"text\":\"\xC3\"}", "$", "invalid JSON: "},
    {R"({} {})", "$", "invalid JSON: "},
    {"", "$", "invalid JSON: "},
};

// Integers past the 64-bit range arrive as doubles, which explains some reasons in the table. One
// below the smallest int64 rounds to -2^63, which is in range but no longer exact, so it is
// refused as too large to read exactly; 18446744073709551616 is refused as out of range.
TEST(JsonReader, RefusesMembersThatDoNotFitWithTheirPath) {
    for (const auto& refusal : refusals) {
        try {
            ParseJson<EveryKind>(refusal.json);
            // Records the failure and goes on, so one document read by mistake does not hide the
            // rows after it.
            ADD_FAILURE() << refusal.json << " was read";
        } catch (const ReadError& error) {
            EXPECT_EQ(error.Path(), refusal.path) << refusal.json;
            EXPECT_TRUE(error.Reason().starts_with(refusal.reason))
                << refusal.json << "\n  " << error.Reason();
            // The message is put together from the path and the reason; this holds for every
            // refused document, whatever the cause.
            EXPECT_EQ(std::string(error.what()), "cannot read " + error.Path() + ": " + error.Reason());
        }
    }
}

// The counterpart of the refusals: the last value on the good side of each limit, and forms that
// are unusual but lose nothing, such as 4.0 for an integer.
TEST(JsonReader, AcceptsEveryValueTheMemberCanHold) {
    const auto read = [](const char* json) { return ParseJson<EveryKind>(json); };
    EXPECT_EQ(read(R"({"number":2147483647})").number, 2147483647);
    EXPECT_EQ(read(R"({"number":-2147483648})").number, std::numeric_limits<int>::min());
    EXPECT_EQ(read(R"({"number":4.0})").number, 4);
    EXPECT_EQ(read(R"({"number":-0.0})").number, 0);
    EXPECT_EQ(read(R"({"count":4294967295})").count, 4294967295u);
    // Negative zero has a sign but equals zero, so an unsigned member accepts it although it
    // refuses -1.
    EXPECT_EQ(read(R"({"count":-0.0})").count, 0u);
    EXPECT_EQ(read(R"({"tiny":-128})").tiny, -128);
    EXPECT_EQ(read(R"({"wide":9223372036854775807})").wide, std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(read(R"({"wide":-9223372036854775808})").wide, std::numeric_limits<std::int64_t>::min());
    // 2^53 - 1 is the last integer of this form that is certain to be exact. 9007199254740993.0
    // already rounds to ...992 as a double, and the reader refuses it.
    EXPECT_EQ(read(R"({"wide":9007199254740991.0})").wide, (std::int64_t{1} << 53) - 1);
    EXPECT_EQ(read(R"({"huge":18446744073709551615})").huge, std::numeric_limits<std::uint64_t>::max());
    // As a double this lies slightly above the largest float but rounds to it, so a plain
    // comparison with the maximum would refuse it. It is also the text the engine writer gives for
    // that float.
    EXPECT_EQ(read(R"({"ratio":3.4028235e38})").ratio, std::numeric_limits<float>::max());
    // Too small for a float is not an error: the value becomes zero, while one too large, such as
    // 1e39, is refused.
    EXPECT_EQ(read(R"({"ratio":1e-50})").ratio, 0.0f);
    EXPECT_EQ(read(R"({"ratio":7})").ratio, 7.0f);
    // The integer 2^64 - 1 has no exact double. The text and the literal both round to 2^64, so a
    // double member accepts the loss that an integer member would refuse.
    EXPECT_EQ(read(R"({"precise":18446744073709551615})").precise, 18446744073709551615.0);
    EXPECT_EQ(read(R"({"state":2})").state, TaskState::Done);
    // Null empties an optional or a pointer; for a string member it is an error.
    EXPECT_EQ(read(R"({"maybe":null})").maybe, std::nullopt);
    EXPECT_EQ(read(R"({"maybe":-3})").maybe, -3);
    EXPECT_EQ(read(R"({"shared":null})").shared, nullptr);
}

TEST(JsonReader, RefusesNonFiniteNumbersInADocument) {
    // JSON text cannot hold them, but a document built in code can.
    for (const double bad : {std::nan(""), HUGE_VAL, -HUGE_VAL}) {
        // Each bad value is tried on an integer and on a float member, since the two convert
        // numbers by different rules.
        Json document = Json::object();
        document["number"] = bad;
        EXPECT_THROW(FromJson<EveryKind>(document), ReadError);
        Json ratio = Json::object();
        ratio["ratio"] = bad;
        EXPECT_THROW(FromJson<EveryKind>(ratio), ReadError);
    }
}

// In text, such a byte is refused as invalid JSON before any member is read. A document built in
// code has not been through the parser, so the reader has to check the string itself.
TEST(JsonReader, RefusesTextThatIsNotUtf8InADocument) {
    Json document = Json::object();
    document["text"] = std::string("\xFF");
    EXPECT_THROW(FromJson<EveryKind>(document), ReadError);
}

// The target need not be a record: a list or a number can be the whole text, and the range check
// still applies, 256 being one more than a uint8 holds.
TEST(JsonReader, ReadsBareValuesAtTheTop) {
    EXPECT_EQ(ParseJson<std::vector<int>>("[1,2]"), (std::vector<int>{1, 2}));
    EXPECT_EQ(ParseJson<std::int64_t>("-5"), -5);
    EXPECT_THROW(ParseJson<std::uint8_t>("256"), ReadError);
}

}  // namespace
