/*
 * Checks a chainable switch that runs an action depending on whether a flag is present in a source
 * value. Each Set call names a flag, the presence asked for and the action, and is decided on its
 * own, so several actions can run in one chain. After Dispose the switch refuses further use.
 */
#include "framework/core/loop/HasFlag.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "framework/core/loop/UpdateType.h"

namespace {

using Modules::Loop::DisposedSwitchError;
using Modules::Loop::HasFlag;
using Modules::Loop::UpdateType;

struct SwitchCase {
    const char* name;
    UpdateType source;
    UpdateType flag;
    // The presence asked for, not the actual one: false asks for the action to run when the flag
    // is missing.
    bool has;
    bool runs;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// SwitchCase. Failures then show the case's name rather than its raw bytes.
void PrintTo(const SwitchCase& c, std::ostream* out) {
    *out << c.name;
}

class HasFlagCases : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(HasFlagCases, TheActionRunsExactlyWhenTheFlagsPresenceIsAsAsked) {
    const SwitchCase& c = GetParam();
    bool ran = false;
    HasFlag(c.source).Set(c.flag, c.has, [&] { ran = true; });
    EXPECT_EQ(ran, c.runs);
}

constexpr UpdateType kPerFrameAndFixed = UpdateType::PerFrame | UpdateType::FixedStep;

// A flag is present when source & flag equals flag. For zero this is 0 == 0, which holds for any
// source. A combined flag with only PerFrame in the source leaves just that bit, which differs
// from the flag, so it counts as absent as a whole.
INSTANTIATE_TEST_SUITE_P(
    HasFlag, HasFlagCases,
    ::testing::Values(
        SwitchCase{"SetFlagAskedSet", kPerFrameAndFixed, UpdateType::FixedStep, true, true},
        SwitchCase{"SetFlagAskedClear", kPerFrameAndFixed, UpdateType::FixedStep, false, false},
        SwitchCase{"ClearFlagAskedSet", kPerFrameAndFixed, UpdateType::AfterFrame, true, false},
        SwitchCase{"ClearFlagAskedClear", kPerFrameAndFixed, UpdateType::AfterFrame, false, true},
        SwitchCase{"ZeroFlagIsAlwaysPresent", kPerFrameAndFixed, UpdateType::None, true, true},
        SwitchCase{"ZeroFlagIsNeverAbsent", kPerFrameAndFixed, UpdateType::None, false, false},
        SwitchCase{"ZeroFlagIsPresentInZero", UpdateType::None, UpdateType::None, true, true},
        SwitchCase{"EveryBitOfACombinedFlagIsPresent", kPerFrameAndFixed, kPerFrameAndFixed, true, true},
        SwitchCase{"APartlyPresentFlagIsNotPresent", kPerFrameAndFixed,
                   UpdateType::PerFrame | UpdateType::AfterFrame, true, false},
        SwitchCase{"APartlyPresentFlagCountsAsAbsent", kPerFrameAndFixed,
                   UpdateType::PerFrame | UpdateType::AfterFrame, false, true}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(HasFlag, ActionsRunInTheOrderTheyAreSet) {
    std::string order;
    // The order follows the calls, not the bits. FixedStep is missing from the source and is
    // skipped, and the match before it does not end the chain.
    HasFlag(UpdateType::PerFrame | UpdateType::AfterFrame)
        .Set(UpdateType::AfterFrame, true, [&] { order += 'L'; })
        .Set(UpdateType::FixedStep, true, [&] { order += 'F'; })
        .Set(UpdateType::PerFrame, true, [&] { order += 'P'; });
    EXPECT_EQ(order, "LP");
}

TEST(HasFlag, AnAllBitsMemberHoldsEveryFlag) {
    // -1 has every bit set, so -1 & 1 gives 1 and Made is present in All. The other way round, 1 &
    // -1 is 1 and not -1, so All is not present in Made.
    enum class Gather : std::int32_t { All = -1, None = 0, Made = 1, Injected = 2 };
    bool madeInAll = false;
    bool allInMade = false;
    HasFlag(Gather::All).Set(Gather::Made, true, [&] { madeInAll = true; });
    HasFlag(Gather::Made).Set(Gather::All, true, [&] { allInMade = true; });
    EXPECT_TRUE(madeInAll);
    EXPECT_FALSE(allInMade);
}

TEST(HasFlag, ADisposedSwitchCannotBeUsed) {
    HasFlag switchOn(UpdateType::PerFrame);
    switchOn.Dispose();
    // A second Dispose must do no harm.
    switchOn.Dispose();

    bool ran = false;
    EXPECT_TRUE(switchOn.IsDisposed());
    // The zero flag would be present in any source, so only the disposed state can keep the action
    // from running. The error must come before the action is called.
    EXPECT_THROW(switchOn.Set(UpdateType::None, true, [&] { ran = true; }), DisposedSwitchError);
    EXPECT_FALSE(ran);
}

}  // namespace
