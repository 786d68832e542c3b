/*
 * Runs typers through the loop and compares, frame by frame, the text that each update reports
 * through the callback. A typer shows a prefix of its text, found by a keyword, as soon as it is
 * made, and then adds one character on each update that is due. After a complete pass it begins
 * again from the prefix or, once its loops are used up, takes itself out of the loop. Run marks an
 * update without a report as "-", so silence is checked as strictly as output.
 */
#include "framework/core/loop/Typer.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "Recorder.h"
#include "framework/core/loop/LoopExtensions.h"
#include "support/LoopFixture.h"

namespace {

using LoopTesting::Recorder;
using Modules::Loop::LoopExtensions;
using Modules::Loop::Typer;

// What one update reported: the text shown, or "-" when nothing was reported.
constexpr const char* kNothing = "-";

class TyperTest : public Support::LoopTest {
protected:
    TyperTest() {
        // With a limit of 10 s, the 0.25 s frames used below reach the typer uncut.
        engine.clock().maximumDeltaTime = 10.0f;
        engine.clock().fixedDeltaTime = 0.0f;
    }

    // The callback keeps only the latest text, so two reports within one update would show up as
    // one.
    Typer MakeTyper(std::string text, float interval, int loops, std::string keyword) {
        return Typer(
            std::move(text), interval, [this](const std::string& shown) { report = shown; }, loops, keyword);
    }

    // One frame per entry: what each frame's update reported.
    std::vector<std::string> Run(int frames, float seconds = kFrame) {
        std::vector<std::string> reports;
        for (int i = 0; i < frames; ++i) {
            // Reset before each step, so that a silent update reads "-" and not the text of an
            // earlier frame.
            report = kNothing;
            Step(1, seconds);
            reports.push_back(report);
        }
        return reports;
    }

    // Compares addresses, since the loop lists pointers. A typer therefore has to stay where it is
    // in memory for as long as it is listed.
    bool IsRunning(const Typer& typer) const {
        for (const auto* entry : loop.updatables()) {
            if (entry == &typer) {
                return true;
            }
        }
        return false;
    }

    std::string report;
};

// --- Typing with a prefix, once, twice or without end ------------------------

struct LoopsCase {
    const char* name;
    int loops;
    std::vector<std::string> reports;  // by update
    bool runningAfterwards;
};

void PrintTo(const LoopsCase& loops, std::ostream* out) {
    *out << loops.name;
}

class TyperLoops : public TyperTest, public ::testing::WithParamInterface<LoopsCase> {};

TEST_P(TyperLoops, ATyperShowsItsPrefixAtOnceAndTypesTheRestForEachPass) {
    Typer typer = MakeTyper("abcdef", 0.0f, GetParam().loops, "bc");
    // The first "bc" ends after the third character, so the prefix is "abc" and a pass has three
    // characters left to type.
    EXPECT_EQ(typer.shown(), "abc");
    LoopExtensions::Start(typer);

    EXPECT_EQ(Run(static_cast<int>(GetParam().reports.size())), GetParam().reports);
    EXPECT_EQ(IsRunning(typer), GetParam().runningAfterwards);
}

// A loop count of 0 behaves like 1. With 2, the fourth update already shows "abcd": going back to
// the prefix takes no update of its own and is not reported. A negative count never runs out, so
// ten updates give three passes and the start of a fourth.
INSTANTIATE_TEST_SUITE_P(
    Typer, TyperLoops,
    ::testing::Values(
        LoopsCase{"NoLoopsTypesOnce", 0, {"abcd", "abcde", "abcdef", kNothing, kNothing}, false},
        LoopsCase{"OneLoopTypesOnceAndStopsWithoutReporting",
                  1,
                  {"abcd", "abcde", "abcdef", kNothing, kNothing},
                  false},
        LoopsCase{"TwoLoopsStartTheSecondPassOnTheFourthUpdate",
                  2,
                  {"abcd", "abcde", "abcdef", "abcd", "abcde", "abcdef", kNothing, kNothing},
                  false},
        LoopsCase{"NegativeLoopsRepeatWithoutEnd",
                  -1,
                  {"abcd", "abcde", "abcdef", "abcd", "abcde", "abcdef", "abcd", "abcde", "abcdef", "abcd"},
                  true}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(TyperTest, AStoppedTyperGoesBackToItsPrefixAndTypesAgainWhenRestarted) {
    Typer typer = MakeTyper("abc", 0.0f, 1, "a");
    LoopExtensions::Start(typer);
    // Two updates type "b" and "c"; the third finds the pass complete and stops the typer.
    Run(3);
    ASSERT_FALSE(IsRunning(typer));
    EXPECT_EQ(typer.shown(), "a");
    EXPECT_EQ(typer.cycle(), 0);

    // Stopping has already put the text and the cycle back, so a plain Start is enough to get the
    // same reports again.
    LoopExtensions::Start(typer);
    EXPECT_EQ(Run(3), (std::vector<std::string>{"ab", "abc", kNothing}));
}

TEST_F(TyperTest, ACharacterIsDueOnTheUpdateAfterTheGatheredTimeReachesTheInterval) {
    Typer typer = MakeTyper("abc", 0.5f, 1, "");
    LoopExtensions::Start(typer);

    // The first character comes on the first update without any wait. Updates 2 and 3 then gather
    // 0.25 s each and reach 0.5 s, but "ab" comes only on update 4, so characters lie three
    // updates apart and not two.
    EXPECT_EQ(Run(8, 0.25f),
              (std::vector<std::string>{"a", kNothing, kNothing, "ab", kNothing, kNothing, "abc", kNothing}));
}

TEST_F(TyperTest, ATyperWithoutCallbackStillTypes) {
    // An empty callback is allowed, and progress can then be seen through shown() alone.
    Typer typer("abc", 0.0f, {}, 1, "");
    LoopExtensions::Start(typer);

    Run(2);
    EXPECT_EQ(typer.shown(), "ab");
}

// --- The prefix --------------------------------------------------------------

TEST_F(TyperTest, ThePrefixEndsAfterTheKeywordsFirstOccurrence) {
    struct PrefixCase {
        const char* text;
        const char* keyword;
        const char* prefix;
    };
    // The prefix includes the match: ": " in "Tip: tap" gives the first five characters, and
    // "a-b-c" stops at its first "-". A keyword that is empty, longer than the text or not found
    // gives an empty prefix.
    for (const PrefixCase& prefix :
         {PrefixCase{"Tip: tap", ": ", "Tip: "}, PrefixCase{"a-b-c", "-", "a-"}, PrefixCase{"abc", "x", ""},
          PrefixCase{"abc", "", ""}, PrefixCase{"abc", "abcd", ""}}) {
        Typer typer(prefix.text, 0.0f, {}, 1, prefix.keyword);
        EXPECT_EQ(typer.shown(), prefix.prefix) << prefix.text << " / " << prefix.keyword;
    }
}

// --- Nothing to type ---------------------------------------------------------

struct EmptyCase {
    const char* name;
    const char* text;
    const char* keyword;
    int loops;
    int stopsOnUpdate;  // 0: never stops on its own
};

void PrintTo(const EmptyCase& empty, std::ostream* out) {
    *out << empty.name;
}

class TyperWithNothingToType : public TyperTest, public ::testing::WithParamInterface<EmptyCase> {};

TEST_P(TyperWithNothingToType, CompletesOneEmptyPassPerUpdateWithoutReadingPastTheText) {
    const EmptyCase& empty = GetParam();
    Typer typer = MakeTyper(empty.text, 0.0f, empty.loops, empty.keyword);
    const std::string prefix = typer.shown();
    LoopExtensions::Start(typer);

    // Six updates go well past the latest stop, on update 3, so a late report or a typer that
    // comes back would be noticed.
    for (int update = 1; update <= 6; ++update) {
        report = kNothing;
        Step();
        EXPECT_EQ(report, kNothing) << "update " << update;
        EXPECT_EQ(typer.shown(), prefix) << "update " << update;
        // A value of 3 means listed after updates 1 and 2 and gone after update 3.
        const bool shouldRun = empty.stopsOnUpdate == 0 || update < empty.stopsOnUpdate;
        EXPECT_EQ(IsRunning(typer), shouldRun) << "update " << update;
    }
}

// With nothing after the prefix, a pass takes one silent update, so three loops stop on update 3.
// The endless cases have to return from each update after one empty pass; repeating passes inside
// a single update would hang the frame.
INSTANTIATE_TEST_SUITE_P(Typer, TyperWithNothingToType,
                         ::testing::Values(EmptyCase{"EmptyTextOnce", "", "", 1, 1},
                                           EmptyCase{"EmptyTextNoLoops", "", "", 0, 1},
                                           EmptyCase{"EmptyTextThreeLoops", "", "", 3, 3},
                                           EmptyCase{"EmptyTextEndless", "", "", -1, 0},
                                           EmptyCase{"WholeTextPrefixTwoLoops", "abc", "abc", 2, 2},
                                           EmptyCase{"WholeTextPrefixEndless", "abc", "bc", -1, 0}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(TyperTest, ATyperThatStopsItselfDoesNotMakeTheNextUpdatableMissAFrame) {
    std::string journal;
    // An empty text with one loop stops in its very first update, while the pass still has `next`
    // to call.
    Typer typer = MakeTyper("", 0.0f, 1, "");
    Recorder next('N', journal);
    LoopExtensions::Start(typer);
    LoopExtensions::Start(next);

    Run(3);
    EXPECT_EQ(journal, "NNN");
}

// --- Multi-byte characters ---------------------------------------------------

TEST_F(TyperTest, ATyperTypesWholeCharactersOfAMultiByteText) {
    // "a", then a 2-byte, a 3-byte and a 4-byte character, then "z".
    Typer typer = MakeTyper("a\u00e9\u20ac\U0001F600z", 0.0f, 1, "");
    // The characters take 1, 2, 3, 4 and 1 bytes, so 11 bytes are typed in five updates and the
    // sixth stops the typer. Going byte by byte would report text cut off inside a character.
    LoopExtensions::Start(typer);
    EXPECT_EQ(Run(6), (std::vector<std::string>{"a", "a\u00e9", "a\u00e9\u20ac", "a\u00e9\u20ac\U0001F600",
                                                "a\u00e9\u20ac\U0001F600z", kNothing}));
    EXPECT_FALSE(IsRunning(typer));
}

}  // namespace
