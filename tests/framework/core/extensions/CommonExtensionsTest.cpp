/*
 * Checks the helpers of CommonExtensions that need no UI: testing a layer mask, joining sequences,
 * finding the greatest element and recognising empty collections. The tests are independent of one
 * another and share no fixture. Most of the cases sit at the edges, such as negative layers, empty
 * inputs, ties and values that are not numbers.
 */
#include "framework/core/extensions/CommonExtensions.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <list>
#include <optional>
#include <string>
#include <vector>

namespace {

using Modules::Common::Extensions::CommonExtensions;
using ::testing::ElementsAre;

TEST(IncludesLayerTest, TestsTheMaskBitOfTheLayerModulo32) {
    struct Case {
        std::uint32_t mask;
        std::int32_t layer;
        bool included;
    };
    // The layer wraps around at 32 in both directions: 33 tests bit 1, 32 tests bit 0, and -1
    // tests bit 31, the top bit.
    const Case cases[] = {
        {0b0001u, 0, true},       {0b0100u, 2, true},        {0b0100u, 1, false},      {0u, 5, false},
        {0x8000'0000u, 31, true}, {0x7fff'ffffu, 31, false}, {0xffff'ffffu, 31, true}, {0b0001u, 32, true},
        {0b0010u, 33, true},      {0x8000'0000u, -1, true},  {0x8000'0000u, 0, false},
    };
    for (const auto& [mask, layer, included] : cases) {
        EXPECT_EQ(CommonExtensions::IncludesLayer(mask, layer), included)
            << std::hex << mask << " layer " << layer;
    }
}

// The three arguments are different container types with the same element type, and empty ones
// stand at the front, in the middle and at the end, where a walk has to step over them.
TEST(ConcatTest, WalksEachSequenceInArgumentOrder) {
    const std::vector<int> first{1, 2};
    const std::list<int> empty;
    const std::array<int, 3> last{3, 4, 5};

    auto joined = CommonExtensions::Concat(empty, first, empty, last, empty);

    EXPECT_THAT(std::vector<int>(joined.begin(), joined.end()), ElementsAre(1, 2, 3, 4, 5));
}

// The joined object refers to the vectors and copies nothing, so elements added later show up in
// the next walk. "c" comes before "b" although it was added later, because the first vector is
// walked to its end first.
TEST(ConcatTest, EachWalkSeesTheSequencesAsTheyAreThen) {
    std::vector<std::string> first{"a"};
    std::vector<std::string> second;
    auto joined = CommonExtensions::Concat(first, second);

    EXPECT_THAT(std::vector<std::string>(joined.begin(), joined.end()), ElementsAre("a"));
    second.push_back("b");
    first.push_back("c");
    EXPECT_THAT(std::vector<std::string>(joined.begin(), joined.end()), ElementsAre("a", "c", "b"));
}

TEST(ConcatTest, OnlyEmptySequencesGiveAnEmptyWalkAndTemporariesAreKept) {
    auto nothing = CommonExtensions::Concat(std::vector<int>{}, std::vector<int>{});
    EXPECT_EQ(nothing.begin(), nothing.begin());
    EXPECT_TRUE(nothing.begin() == nothing.end());

    // Temporaries are gone after this statement, so the joined object has to keep them itself.
    // That is the opposite of the named vectors above, which it refers to.
    auto kept = CommonExtensions::Concat(std::vector<int>{7}, std::vector<int>{8});
    EXPECT_THAT(std::vector<int>(kept.begin(), kept.end()), ElementsAre(7, 8));
}

struct Scored {
    std::string name;
    float score;
    friend bool operator==(const Scored&, const Scored&) = default;
};

// Returns the winner by value, so the result stays valid after the temporary list passed by a test
// is gone.
std::optional<Scored> BestOf(const std::vector<Scored>& items) {
    return CommonExtensions::MaxBy(items, [](const Scored& item) { return item.score; });
}

TEST(MaxByTest, GivesTheFirstOfTheGreatestValues) {
    EXPECT_EQ(BestOf({{"a", 2}, {"b", 5}, {"c", 5}}), (Scored{"b", 5}));
}

// A search that started from a best value of 0 would find no winner among -7, -3 and -5; the first
// element has to set the mark.
TEST(MaxByTest, ValuesOfZeroOrBelowCanWin) {
    EXPECT_EQ(BestOf({{"a", 0}, {"b", -3}, {"c", 0}}), (Scored{"a", 0}));
    EXPECT_EQ(BestOf({{"a", -7}, {"b", -3}, {"c", -5}}), (Scored{"b", -3}));
}

// Any comparison with NaN is false, so a NaN in first place would keep its lead if values were
// merely compared with greater-than. When all values are NaN, the first element still wins rather
// than nothing.
TEST(MaxByTest, NotANumberLosesToAnyNumber) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(BestOf({{"a", nan}, {"b", -1}, {"c", nan}}), (Scored{"b", -1}));
    EXPECT_EQ(BestOf({{"a", nan}, {"b", nan}})->name, "a");
}

TEST(MaxByTest, AnEmptySequenceGivesNothing) {
    EXPECT_EQ(BestOf({}), std::nullopt);
}

TEST(MaxByTest, CallsTheSelectorOncePerElement) {
    const std::vector<int> values{4, 1, 9, 2};
    int calls = 0;
    // Counts its calls, since a selector may be costly: four elements must give four calls, with
    // none repeated for the current best.
    const auto best = CommonExtensions::MaxBy(values, [&calls](int value) {
        ++calls;
        return static_cast<float>(value);
    });
    EXPECT_EQ(best, 9);
    EXPECT_EQ(calls, 4);
}

TEST(IsNullOrEmptyTest, HoldsForAbsentAndEmptyCollectionsOnly) {
    const std::vector<int> empty;
    const std::vector<int> one{1};
    const std::vector<int>* absent = nullptr;

    EXPECT_TRUE(CommonExtensions::IsNullOrEmpty(absent));
    EXPECT_TRUE(CommonExtensions::IsNullOrEmpty(&empty));
    EXPECT_TRUE(CommonExtensions::IsNullOrEmpty(empty));
    EXPECT_FALSE(CommonExtensions::IsNullOrEmpty(&one));
    // This array has one element, a zero; it is the number of elements that counts, not their
    // values.
    EXPECT_FALSE(CommonExtensions::IsNullOrEmpty(std::array<int, 1>{}));
}

}  // namespace
