/*
 * Pins how the declared values of an enum are listed, stepped through and ranked by priority,
 * using three small enums made for these tests. Each enum is described through a specialization of
 * Platform::EnumInfo, and Alert also gets priorities through EnumPriorities. The specializations
 * stand outside the anonymous namespace and before the tests, because a specialization must be
 * declared before its first use. The tests share no mutable state, so their order does not matter.
 */
#include "framework/core/extensions/CommonExtensions.h"
#include "framework/core/extensions/EnumExtensions.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace Fixtures {

// Declared out of value order, with a member of -1 that sorts last as unsigned.
enum class Channel : std::int32_t { Music = 2, Everything = -1, Nothing = 0, Effects = 1, Voice = 4 };

// Flags whose members carry priorities; `Hint` carries none.
enum class Alert : std::uint8_t { None = 0, Hint = 1, Warning = 2, Error = 4, Fatal = 8 };

// No zero member at all.
enum class Level { Low = 1, High = 2 };

}  // namespace Fixtures

template <>
struct Platform::EnumInfo<Fixtures::Channel> {
    using Channel = Fixtures::Channel;
    static constexpr std::array members{
        EnumMember<Channel>{Channel::Music, "Music"},
        EnumMember<Channel>{Channel::Everything, "Everything"},
        EnumMember<Channel>{Channel::Nothing, "Nothing"},
        EnumMember<Channel>{Channel::Effects, "Effects"},
        EnumMember<Channel>{Channel::Voice, "Voice"},
    };
};

template <>
struct Platform::EnumInfo<Fixtures::Alert> {
    using Alert = Fixtures::Alert;
    static constexpr std::array members{
        EnumMember<Alert>{Alert::None, "None"},       EnumMember<Alert>{Alert::Hint, "Hint"},
        EnumMember<Alert>{Alert::Warning, "Warning"}, EnumMember<Alert>{Alert::Error, "Error"},
        EnumMember<Alert>{Alert::Fatal, "Fatal"},
    };
};

template <>
struct Modules::Common::EnumPriorities<Fixtures::Alert> {
    using Alert = Fixtures::Alert;
    // The entries need not follow value order or name every member. Error and Fatal tie at 9,
    // which brings the tie rule into play.
    static constexpr std::array members{
        MemberPriority<Alert>{Alert::Warning, PriorityAttribute(5)},
        MemberPriority<Alert>{Alert::Error, PriorityAttribute(9)},
        MemberPriority<Alert>{Alert::Fatal, PriorityAttribute(9)},
        MemberPriority<Alert>{Alert::None, PriorityAttribute(-1)},
    };
};

template <>
struct Platform::EnumInfo<Fixtures::Level> {
    using Level = Fixtures::Level;
    static constexpr std::array members{EnumMember<Level>{Level::Low, "Low"},
                                        EnumMember<Level>{Level::High, "High"}};
};

namespace {

using Fixtures::Alert;
using Fixtures::Channel;
using Fixtures::Level;
using Modules::Common::Extensions::CommonExtensions;
using Modules::Common::Extensions::EnumExtensions;
using ::testing::ElementsAre;

// A scoped enum has no built-in |, so the operands go through the underlying type. Hint | Warning
// is 1 | 2 = 3, a value that no single member has.
constexpr Alert operator|(Alert left, Alert right) {
    return static_cast<Alert>(static_cast<std::uint8_t>(left) | static_cast<std::uint8_t>(right));
}

TEST(EnumAllTest, GivesEveryDeclaredValueInUnsignedOrder) {
    // The argument only selects the enum; its value does not shorten the result. Music is listed
    // first but comes third here, since its value 2 follows 0 and 1.
    EXPECT_THAT(
        EnumExtensions::All(Channel::Voice),
        ElementsAre(Channel::Nothing, Channel::Effects, Channel::Music, Channel::Voice, Channel::Everything));
    // Evaluated at compile time, so the build breaks if All stops being usable in a constant
    // expression.
    static_assert(EnumExtensions::All<Level>() == std::array{Level::Low, Level::High});
}

TEST(HighestPriorityTest, GivesTheContainedMemberWithTheHighestPriority) {
    struct Case {
        Alert flags;
        Alert expected;
    };
    // None has no bits to ask for, so it is contained in every flags value and competes in each
    // case. With a priority of 0 it would tie with Hint and win as the lower value.
    const Case cases[] = {
        {Alert::Hint | Alert::Warning, Alert::Warning},
        {Alert::Hint | Alert::Warning | Alert::Error, Alert::Error},
        {Alert::Error | Alert::Fatal, Alert::Error},  // Equal priorities: the lower value first.
        {Alert::Fatal | Alert::Warning, Alert::Fatal},
        {Alert::Hint, Alert::Hint},  // Hint carries 0, above the zero member's -1.
        {Alert::None, Alert::None},  // Only the zero member is contained.
    };
    for (const auto& [flags, expected] : cases) {
        EXPECT_EQ(EnumExtensions::GetElementWithHighestPriority(flags), expected) << static_cast<int>(flags);
    }
}

TEST(HighestPriorityTest, WithoutPrioritiesGivesTheLowestContainedValue) {
    // 1 | 4 is 5, which contains 0, 1 and 4 but not -1, whose bits are all set. With no priorities
    // they all tie, so the zero member wins.
    EXPECT_EQ(EnumExtensions::GetElementWithHighestPriority(static_cast<Channel>(1 | 4)), Channel::Nothing);
    // Level has no zero member, so 3 contains just 1 and 2, and the lower one is given.
    EXPECT_EQ(EnumExtensions::GetElementWithHighestPriority(static_cast<Level>(3)), Level::Low);
    EXPECT_EQ(EnumExtensions::GetElementWithHighestPriority(Level::High), Level::High);
}

TEST(HighestPriorityTest, NoContainedValueGivesTheZeroValue) {
    // Neither 1 nor 2 is contained in 0, so the result names no declared Level. Callers must be
    // ready for that.
    EXPECT_EQ(EnumExtensions::GetElementWithHighestPriority(static_cast<Level>(0)), static_cast<Level>(0));
}

TEST(EnumNextTest, GivesTheFollowingValueAndWrapsAfterTheLast) {
    EXPECT_EQ(CommonExtensions::Next(Channel::Nothing), Channel::Effects);
    EXPECT_EQ(CommonExtensions::Next(Channel::Voice), Channel::Everything);
    // -1 is the highest value when read as unsigned, so the step after it wraps to 0.
    EXPECT_EQ(CommonExtensions::Next(Channel::Everything), Channel::Nothing);
    EXPECT_EQ(CommonExtensions::Next(Level::High), Level::Low);
}

TEST(EnumNextTest, AnUndeclaredValueGivesTheNextDeclaredOneAboveIt) {
    // The value itself need not be found: 3 lies between Music (2) and Voice (4), so 4 follows.
    EXPECT_EQ(CommonExtensions::Next(static_cast<Channel>(3)), Channel::Voice);
    EXPECT_EQ(CommonExtensions::Next(static_cast<Level>(0)), Level::Low);
}

}  // namespace
