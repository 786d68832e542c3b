/*
 * Checks a key made of two integers, id and value: its equality, its hash and its JSON form.
 * Equality and hashing are covered together because unordered containers need equal keys to hash
 * alike. The JSON tests then fix the member order, the handling of absent members and the numbers
 * that are accepted or refused.
 */
#include "framework/core/common/Key.h"

#include "framework/core/common/JsonFields.h"

#include <gtest/gtest.h>

#include <concepts>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace {

using Modules::Common::Key;
using nlohmann::ordered_json;

struct EqualityCase {
    Key left;
    Key right;
    bool equal;
};

TEST(KeyTest, KeysAreEqualExactlyWhenGroupAndIndexAreEqual) {
    // The rows cover swapped fields, a difference in one field only, negative numbers, and the
    // default key, which equals (0, 0).
    const EqualityCase cases[] = {
        {Key(0, 1), Key(0, 1), true},  {Key(0, 1), Key(1, 0), false}, {Key(0, 1), Key(0, 2), false},
        {Key(2, 1), Key(3, 1), false}, {Key(), Key(0, 0), true},      {Key(-1, 5), Key(-1, 5), true},
    };
    for (const auto& [left, right, equal] : cases) {
        EXPECT_EQ(left == right, equal)
            << left.id << "," << left.value << " vs " << right.id << "," << right.value;
        EXPECT_EQ(left != right, !equal);
    }
}

TEST(KeyTest, AKeyCannotBeComparedWithAnUnrelatedType) {
    static_assert(!std::equality_comparable_with<Key, int>);
    static_assert(!std::convertible_to<int, Key>);
}

TEST(KeyTest, EqualKeysHashAlikeAndFindEachOtherInAMap) {
    std::unordered_map<Key, std::string> names{
        {Key(0, 0), "coin"}, {Key(0, 1), "experience"}, {Key(1, 0), "energy"}};

    EXPECT_EQ(std::hash<Key>{}(Key(1, 0)), std::hash<Key>{}(Key(1, 0)));
    EXPECT_EQ(names.at(Key(0, 1)), "experience");
    EXPECT_EQ(names.at(Key(1, 0)), "energy");
    EXPECT_FALSE(names.contains(Key(1, 1)));
}

TEST(KeyTest, SwappedFieldsAndNeighbouringKeysHashApart) {
    std::unordered_set<std::size_t> hashes;
    for (int id = -4; id < 4; ++id) {
        for (int value = -4; value < 4; ++value) {
            hashes.insert(std::hash<Key>{}(Key(id, value)));
        }
    }
    // Eight ids times eight values make 64 keys, so 64 entries mean no two hashes met. A symmetric
    // mix such as a plain XOR would fail, since (1, 2) and (2, 1) would collide.
    EXPECT_EQ(hashes.size(), 64u);
}

TEST(KeyJsonTest, WritesTheGroupThenTheIndex) {
    // ordered_json keeps insertion order, so this text also fixes that id is written first.
    EXPECT_EQ(ordered_json(Key(1, 7)).dump(), R"({"id":1,"value":7})");
}

TEST(KeyJsonTest, ReadsBackWhatItWrote) {
    const Key extremes(std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());

    EXPECT_EQ(ordered_json(extremes).get<Key>(), extremes);
    // An absent id reads as 0.
    EXPECT_EQ(ordered_json::parse(R"({"value": 3})").get<Key>(), Key(0, 3));
}

TEST(KeyJsonTest, AWholeNumberWrittenAsAFloatIsThatInteger) {
    EXPECT_EQ(ordered_json::parse(R"({"id": 1.0, "value": -2e0})").get<Key>(), Key(1, -2));
    // Both 32-bit limits are exact as doubles, so they must be accepted at the very edge of the
    // range.
    EXPECT_EQ(ordered_json::parse(R"({"id": -2147483648.0, "value": 2147483647.0})").get<Key>(),
              Key(std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

TEST(KeyJsonTest, RefusesTextThatIsNoKey) {
    const char* const refused[] = {
        R"({"id": 2147483648, "value": 0})",            // one above the 32-bit range
        R"({"id": 0, "value": -2147483649})",           // one below it
        R"({"id": 18446744073709551615, "value": 0})",  // largest unsigned 64-bit number
        R"({"id": 1.5, "value": 0})",                   // not a whole number
        R"({"id": 2147483648.0, "value": 0})",          // a whole float above the 32-bit range
        R"({"id": 0, "value": -2147483649.0})",         // one below it
        R"({"id": 1e300, "value": 0})",                 // far out of range
        R"({"id": "1", "value": 0})",                   // text
        R"({"id": null})",                              // no number at all
        R"([0, 1])",                                    // not an object
    };
    for (const char* text : refused) {
        // Every text is valid JSON, so the error comes from reading the key. Streaming the text
        // names the failing row.
        EXPECT_THROW(ordered_json::parse(text).get<Key>(), Modules::Common::Json::ReadError) << text;
    }
}

}  // namespace
