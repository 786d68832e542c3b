/*
 * Checks shuffling, random picks, searches and duplicate-free edits on lists. No seed is set, so
 * the random operations are judged by properties that should hold whatever is drawn, such as the
 * same elements coming back. The searches return whether they succeeded and hand the result back
 * through an output argument, which is written on failure too. Some tests therefore start that
 * argument from a value that must disappear.
 */
#include "framework/core/extensions/ListExtensions.h"

#include "framework/core/common/Key.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using Modules::Common::Key;
using Modules::CommonModule::Extensions::EmptyListError;
using Modules::CommonModule::Extensions::ListExtensions;
using ::testing::ElementsAre;
using ::testing::UnorderedElementsAreArray;

// Gives 0 to count - 1. The values are distinct, so a lost or doubled element cannot go unnoticed.
// The count becomes the vector's size and must not be negative.
std::vector<int> Numbers(int count) {
    std::vector<int> numbers(count);
    for (int i = 0; i < count; ++i) {
        numbers[i] = i;
    }
    return numbers;
}

// Takes a non-const reference, so begin() need not be const and the caller can walk the same
// object again. Each call makes one full pass into a new vector.
template <class Sequence>
std::vector<int> Walk(Sequence& sequence) {
    return std::vector<int>(sequence.begin(), sequence.end());
}

TEST(ShuffleTest, GivesEveryElementOnceInSomeOrder) {
    const std::vector<int> source = Numbers(50);
    auto shuffled = ListExtensions::Shuffle(source);

    // The matcher ignores order but counts copies, so a repeated element fails just as a missing
    // one does.
    EXPECT_THAT(Walk(shuffled), UnorderedElementsAreArray(source));
}

TEST(ShuffleTest, DrawsANewOrderOnEachWalk) {
    const std::vector<int> source = Numbers(50);
    auto shuffled = ListExtensions::Shuffle(source);

    // Two walks of 50 elements agree by chance with a probability of about 1 in 50!.
    EXPECT_NE(Walk(shuffled), Walk(shuffled));
}

TEST(ShuffleTest, ReadsTheSourceWhenWalkedNotWhenMade) {
    std::vector<int> source{1, 2, 3};
    auto shuffled = ListExtensions::Shuffle(source);
    // The append may move the vector's storage, so the sequence must go back to the vector itself
    // when walked. Iterators or a copy taken in Shuffle would miss the 4.
    source.push_back(4);

    EXPECT_THAT(Walk(shuffled), UnorderedElementsAreArray({1, 2, 3, 4}));
}

TEST(ShuffleTest, KeepsATemporarySourceAliveAndHandlesEmptyOnes) {
    // The temporary vector dies at the end of this statement, so here the sequence has to own its
    // elements. A named source, as in the test above, is followed in place and must outlive the
    // sequence.
    auto shuffled = ListExtensions::Shuffle(std::vector<std::string>{"a", "b"});
    std::vector<std::string> walked(shuffled.begin(), shuffled.end());
    EXPECT_THAT(walked, UnorderedElementsAreArray({"a", "b"}));

    auto empty = ListExtensions::Shuffle(std::vector<int>{});
    EXPECT_TRUE(Walk(empty).empty());
}

TEST(GetRandomTest, GivesAnElementOfTheListAndReachesEveryIndex) {
    const std::vector<Key> keys{Key(0, 0), Key(0, 1), Key(1, 0)};
    std::set<int> drawnGroups;
    std::set<int> drawnIndexes;
    // With even draws, the chance of missing a given index 300 times is (2/3)^300, about 1 in
    // 10^53. A failure thus points to an index that cannot be reached, such as a wrong upper
    // bound.
    for (int draw = 0; draw < 300; ++draw) {
        const Key& key = ListExtensions::GetRandom(keys);
        // The index comes from the address, which works because GetRandom gives a reference into
        // the list. A returned copy would lie outside the vector's storage.
        const auto position = &key - keys.data();
        ASSERT_GE(position, 0);
        ASSERT_LT(position, 3);
        drawnIndexes.insert(static_cast<int>(position));
    }
    EXPECT_EQ(drawnIndexes.size(), 3u);
}

TEST(GetRandomTest, GivesTheOnlyElementOfAOneElementList) {
    const std::array<std::string, 1> single{"only"};
    EXPECT_EQ(ListExtensions::GetRandom(single), "only");
}

TEST(GetRandomTest, AnEmptyListIsAClearError) {
    const std::vector<Key> empty;
    try {
        ListExtensions::GetRandom(empty);
        // Reached only when nothing was thrown. An exception of another type passes the catch
        // below and fails the test as well.
        FAIL() << "an element was drawn from an empty list";
    } catch (const EmptyListError& error) {
        EXPECT_THAT(error.what(), ::testing::HasSubstr("GetRandom"));
    }
}

TEST(AddIfNotContainsTest, AddingOneValueTwiceLeavesOneCopy) {
    std::vector<Key> keys{Key(0, 0)};
    ListExtensions::AddIfNotContains(keys, Key(1, 0));
    // The second call finds the key appended by the first, and the third finds the one present
    // from the start, so both leave the list as it is.
    ListExtensions::AddIfNotContains(keys, Key(1, 0));
    ListExtensions::AddIfNotContains(keys, Key(0, 0));

    EXPECT_THAT(keys, ElementsAre(Key(0, 0), Key(1, 0)));
}

TEST(RemoveIfContainsTest, RemovesOnlyTheFirstEqualElement) {
    std::vector<int> values{1, 2, 3, 2};
    // Of the two 2s, the one at index 1 goes; the rest keep their order. Asking for the absent 9
    // changes nothing.
    ListExtensions::RemoveIfContains(values, 2);
    EXPECT_THAT(values, ElementsAre(1, 3, 2));

    ListExtensions::RemoveIfContains(values, 9);
    EXPECT_THAT(values, ElementsAre(1, 3, 2));
}

// The virtual destructor makes the class polymorphic, which a run-time check of the class such as
// dynamic_cast needs.
class Config {
public:
    virtual ~Config() = default;
};
class AudioConfig : public Config {};
class LoudAudioConfig : public AudioConfig {};
class WindowConfig : public Config {};

TEST(TryFindOfTypeTest, GivesTheFirstElementOfTheClassOrASubclass) {
    auto window = std::make_shared<WindowConfig>();
    auto loud = std::make_shared<LoudAudioConfig>();
    auto plain = std::make_shared<AudioConfig>();
    // The search must step over the null and the window. It then gives loud for AudioConfig,
    // because a subclass counts and loud stands before plain.
    const std::vector<std::shared_ptr<Config>> configs{nullptr, window, loud, plain};

    AudioConfig* audio = nullptr;
    EXPECT_TRUE(ListExtensions::TryFindOfType(configs, audio));
    EXPECT_EQ(audio, loud.get());

    LoudAudioConfig* loudOnly = nullptr;
    EXPECT_TRUE(ListExtensions::TryFindOfType(configs, loudOnly));
    EXPECT_EQ(loudOnly, loud.get());
}

TEST(TryFindOfTypeTest, GivesFalseAndNullWhenNoElementIsOfTheClass) {
    WindowConfig window;
    // Raw const pointers are accepted as well as shared ones. The null comes last, so the search
    // passes it before giving up.
    const std::vector<const Config*> configs{&window, nullptr};

    const AudioConfig* audio = reinterpret_cast<const AudioConfig*>(&window);  // Must be reset.
    EXPECT_FALSE(ListExtensions::TryFindOfType(configs, audio));
    EXPECT_EQ(audio, nullptr);
}

TEST(TryFindTest, StopsAtTheFirstMatch) {
    const std::vector<int> values{3, 8, 10, 12};
    std::vector<int> tested;
    int found = -1;

    // The predicate records what it is asked: 3 is odd, 8 matches, and 10 and 12 are never tested
    // although they would match too.
    EXPECT_TRUE(ListExtensions::TryFind(
        values,
        [&tested](int value) {
            tested.push_back(value);
            return value % 2 == 0;
        },
        found));
    EXPECT_EQ(found, 8);
    EXPECT_THAT(tested, ElementsAre(3, 8));
}

TEST(TryFindTest, GivesFalseAndTheDefaultWhenNothingMatches) {
    const std::vector<Key> keys{Key(0, 1)};
    // Starts away from the default, so the last check shows that a failed search overwrites it.
    Key found(5, 5);

    EXPECT_FALSE(ListExtensions::TryFind(
        keys, [](const Key& key) { return key.id == 9; }, found));
    EXPECT_EQ(found, Key());
}

TEST(ContainsTest, TellsWhetherSomeElementEqualsTheValue) {
    const std::array<Key, 2> keys{Key(0, 0), Key(1, 0)};
    EXPECT_TRUE(ListExtensions::Contains(keys, Key(1, 0)));
    EXPECT_FALSE(ListExtensions::Contains(keys, Key(0, 1)));
    EXPECT_FALSE(ListExtensions::Contains(std::array<int, 0>{}, 0));
}

}  // namespace
