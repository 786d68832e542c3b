/*
 * Drives a LoopManager through engine frames and compares the order of calls, written as letters
 * into one shared journal, with expected strings. The tests cover which pass calls an updatable,
 * the delta time it gets, changes made to a list while its own pass runs, an exception inside a
 * pass, the static frame count and the separate Execute list. Recorders append their letter and
 * then run an optional action, which is how a test acts from inside a pass. A journal string is
 * therefore a trace of the calls, read from left to right.
 */
#include "framework/core/loop/LoopManager.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "Recorder.h"
#include "platform/engine/Time.h"
#include "support/LoopFixture.h"

namespace {

using LoopTesting::Recorder;
using Modules::Loop::IExecutable;
using Modules::Loop::IUpdatable;
using Modules::Loop::LoopManager;
using Modules::Loop::UpdateType;

class LoopManagerTest : public Support::LoopTest {
protected:
    LoopManagerTest() {
        // One fixed step per frame, so every list is called once per Step.
        engine.clock().fixedDeltaTime = kFrame;
    }

    // Marks the frame's input stage ("i", after the fixed steps) and tween stage
    // ("t", between the per-frame and the after-frame pass) in the journal.
    void MarkFramePhases() {
        engine.AddFrameHook(Platform::FramePhase::Input, [this](float, float) { journal += 'i'; });
        engine.AddFrameHook(Platform::FramePhase::Tweens, [this](float, float) { journal += 't'; });
    }

    // The journal of one Step, cleared for the next.
    std::string StepAndTake(float seconds = kFrame) {
        // Letters left by earlier steps are dropped first, so the result holds this frame alone.
        // The exchange then leaves the member empty for the caller's next step.
        journal.clear();
        Step(1, seconds);
        return std::exchange(journal, {});
    }

    // Recorders and frame hooks write to this one string, so letters from different passes land in
    // a single sequence.
    std::string journal;
};

// --- Which passes call an updatable ----------------------------------------

struct PassCase {
    const char* name;
    UpdateType type;
    const char* frame;  // one frame: fixed steps, "i", per-frame pass, "t", after-frame pass
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name instead of
// the raw bytes of the struct.
void PrintTo(const PassCase& pass, std::ostream* out) {
    *out << pass.name;
}

class UpdateTypePasses : public LoopManagerTest, public ::testing::WithParamInterface<PassCase> {};

TEST_P(UpdateTypePasses, AnUpdatableIsCalledInEveryPassItsTypeNames) {
    Recorder updatable('X', journal, GetParam().type);
    loop.Add(updatable);
    MarkFramePhases();

    // The same string is expected twice: the second frame shows that the entry stays listed after
    // it has been called.
    EXPECT_EQ(StepAndTake(), GetParam().frame);
    EXPECT_EQ(StepAndTake(), GetParam().frame);
}

// A letter before "i" comes from the fixed step, one between "i" and "t" from the per-frame pass,
// and one after "t" from the after-frame pass. "XiXtX" is thus one call in each of the three,
// while None leaves just the two hook marks.
INSTANTIATE_TEST_SUITE_P(
    LoopManager, UpdateTypePasses,
    ::testing::Values(
        PassCase{"None", UpdateType::None, "it"}, PassCase{"PerFrame", UpdateType::PerFrame, "iXt"},
        PassCase{"FixedStep", UpdateType::FixedStep, "Xit"},
        PassCase{"AfterFrame", UpdateType::AfterFrame, "itX"},
        PassCase{"PerFrameAndAfterFrame", UpdateType::PerFrame | UpdateType::AfterFrame, "iXtX"},
        PassCase{"Every", UpdateType::PerFrame | UpdateType::FixedStep | UpdateType::AfterFrame, "XiXtX"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(LoopManagerTest, FixedStepsGetTheFixedDeltaAndTheOtherPassesTheFrameDelta) {
    // A frame of 0.05 s holds two whole fixed steps of 0.02 s and leaves 0.01 s over, hence two F
    // ahead of P and L.
    engine.clock().fixedDeltaTime = 0.02f;
    Recorder perFrame('P', journal, UpdateType::PerFrame);
    Recorder fixed('F', journal, UpdateType::FixedStep);
    Recorder late('L', journal, UpdateType::AfterFrame);
    loop.Add(perFrame);
    loop.Add(fixed);
    loop.Add(late);

    EXPECT_EQ(StepAndTake(0.05f), "FFPL");
    EXPECT_FLOAT_EQ(fixed.lastDelta, 0.02f);
    EXPECT_FLOAT_EQ(perFrame.lastDelta, 0.05f);
    EXPECT_FLOAT_EQ(late.lastDelta, 0.05f);
}

TEST_F(LoopManagerTest, ListsKeepInsertionOrderPerPass) {
    Recorder a('A', journal, UpdateType::PerFrame | UpdateType::AfterFrame);
    Recorder b('B', journal, UpdateType::PerFrame);
    Recorder c('C', journal, UpdateType::AfterFrame | UpdateType::FixedStep);
    loop.Add(a);
    loop.Add(b);
    loop.Add(c);

    // The lists are copied into vectors so that EXPECT_EQ can compare them with plain ones. A type
    // made of two flags puts its entry in two lists: A is listed per frame and after the frame, C
    // in the fixed step and after the frame.
    EXPECT_EQ(std::vector<IUpdatable*>(loop.updatables().begin(), loop.updatables().end()),
              (std::vector<IUpdatable*>{&a, &b}));
    EXPECT_EQ(std::vector<IUpdatable*>(loop.fixedUpdatables().begin(), loop.fixedUpdatables().end()),
              (std::vector<IUpdatable*>{&c}));
    EXPECT_EQ(std::vector<IUpdatable*>(loop.lateUpdatables().begin(), loop.lateUpdatables().end()),
              (std::vector<IUpdatable*>{&a, &c}));
    // Read by pass: C in the fixed step, A and B per frame, A and C after the frame.
    EXPECT_EQ(StepAndTake(), "CABAC");
}

// --- Adding and removing outside a pass --------------------------------------

TEST_F(LoopManagerTest, AnUpdatableAddedTwiceRunsTwicePerPassUntilOneRemoveLeavesOne) {
    Recorder a('A', journal);
    loop.Add(a);
    loop.Add(a);
    EXPECT_EQ(StepAndTake(), "AA");

    // Two Add calls made two entries, and Remove takes out one of them, so each Add needs its own
    // Remove.
    loop.Remove(a);
    EXPECT_EQ(StepAndTake(), "A");
}

TEST_F(LoopManagerTest, RemoveTakesTheUpdatableOutOfEveryListItsTypeNames) {
    Recorder a('A', journal, UpdateType::PerFrame | UpdateType::AfterFrame);
    Recorder b('B', journal, UpdateType::PerFrame | UpdateType::FixedStep | UpdateType::AfterFrame);
    loop.Add(a);
    loop.Add(b);

    loop.Remove(a);
    // B is called once in each of its three passes. An A left behind in either of its lists would
    // show up between the letters.
    EXPECT_EQ(StepAndTake(), "BBB");
    EXPECT_TRUE(loop.lateUpdatables().size() == 1 && loop.lateUpdatables()[0] == &b);
}

TEST_F(LoopManagerTest, RemovingAnUnlistedUpdatableChangesNothing) {
    Recorder a('A', journal);
    Recorder stranger('S', journal, UpdateType::PerFrame | UpdateType::AfterFrame);
    loop.Add(a);

    // The stranger's type names the list that holds A and one that is empty. Neither lookup may
    // fail or take out another entry.
    loop.Remove(stranger);
    EXPECT_EQ(StepAndTake(), "A");
}

// --- Changing a list from inside its own pass --------------------------------

// The cast of one pass-mutation case: A, B, C and D are listed in that order,
// E is not listed.
struct Cast {
    LoopManager& loop;
    std::array<Recorder, 5>& recorders;
    // Maps 'A' to index 0 and so on up to 'E' at index 4. The index is not checked, so a case may
    // name only these five letters.
    Recorder& operator[](char name) { return recorders[static_cast<std::size_t>(name - 'A')]; }
};

struct MutationCase {
    const char* name;
    char actor;                         // acts once, while it is being called in the first frame
    std::function<void(Cast&)> action;  // what it does then
    const char* firstFrame;             // calls of the first frame's pass
    const char* nextFrame;              // calls of the second frame's pass
};

void PrintTo(const MutationCase& mutation, std::ostream* out) {
    *out << mutation.name;
}

// Crosses each mutation with each list type, because the rule for changes during a pass has to
// hold for all three lists.
class PassMutation : public LoopManagerTest,
                     public ::testing::WithParamInterface<std::tuple<MutationCase, UpdateType>> {};

TEST_P(PassMutation, ThePassCallsExactlyTheEntriesListedWhenItReachesThem) {
    const auto& [mutation, list] = GetParam();
    std::array<Recorder, 5> recorders{Recorder('A', journal, list), Recorder('B', journal, list),
                                      Recorder('C', journal, list), Recorder('D', journal, list),
                                      Recorder('E', journal, list)};
    Cast cast{loop, recorders};
    for (char name : {'A', 'B', 'C', 'D'}) {
        loop.Add(cast[name]);
    }
    bool acted = false;
    // The flag lets the change happen once; on later calls the actor merely records itself.
    // Without it, the case in which B leaves and rejoins would append B again on every call, and
    // the pass would never come to its end.
    cast[mutation.actor].onUpdate = [&] {
        if (!std::exchange(acted, true)) {
            mutation.action(cast);
        }
    };

    EXPECT_EQ(StepAndTake(), mutation.firstFrame);
    EXPECT_EQ(StepAndTake(), mutation.nextFrame);
}

// The expected strings follow from one rule: the pass moves forward through the live list. A
// removal closes the gap without costing another entry its call, and an addition lands at the end,
// still ahead of the pass. When E is added during B's call, the first frame therefore already
// reads "ABCDE".
const MutationCase kMutations[] = {
    {"RemovingTheCurrentUpdatableDoesNotSkipTheNext", 'B', [](Cast& c) { c.loop.Remove(c['B']); }, "ABCD",
     "ACD"},
    {"RemovingAnEarlierUpdatableDoesNotSkipTheNext", 'C', [](Cast& c) { c.loop.Remove(c['A']); }, "ABCD",
     "BCD"},
    {"RemovingTheCurrentAndAnEarlierUpdatableDoesNotSkipTheNext", 'C',
     [](Cast& c) {
         // Two entries at or before the current one go, so D moves from index 3 to index 1 and
         // still has to be the next one called.
         c.loop.Remove(c['A']);
         c.loop.Remove(c['C']);
     },
     "ABCD", "BD"},
    {"RemovingTheLastUpdatableFromItselfEndsThePass", 'D', [](Cast& c) { c.loop.Remove(c['D']); }, "ABCD",
     "ABC"},
    {"RemovingALaterUpdatableDropsItFromThisPass", 'B', [](Cast& c) { c.loop.Remove(c['C']); }, "ABD", "ABD"},
    {"RemovingEveryLaterUpdatableEndsThePass", 'A',
     [](Cast& c) {
         // Takes out the whole rest of the list while A is being called. The pass has to go by the
         // list's present size, not by the four entries it began with.
         c.loop.Remove(c['B']);
         c.loop.Remove(c['C']);
         c.loop.Remove(c['D']);
     },
     "A", "A"},
    {"AnUpdatableAddedDuringThePassRunsInIt", 'B', [](Cast& c) { c.loop.Add(c['E']); }, "ABCDE", "ABCDE"},
    {"AnUpdatableThatLeavesAndRejoinsRunsAgainAtTheEnd", 'B',
     [](Cast& c) {
         // Leaving and rejoining turns the list into A, C, D, B. The pass goes on with C and D and
         // then meets B again, so B is called twice in this frame and comes last in the next.
         c.loop.Remove(c['B']);
         c.loop.Add(c['B']);
     },
     "ABCDB", "ACDB"},
    {"RemovingTheCurrentOfTwoCopiesKeepsTheLaterCopy", 'C',
     [](Cast& c) {
         // The list grows to A, B, C, D, C, and Remove takes the first match, which leaves A, B,
         // D, C. D must not be skipped, and the second C still runs in this frame, giving "ABCDC".
         c.loop.Add(c['C']);
         c.loop.Remove(c['C']);
     },
     "ABCDC", "ABDC"},
};

// Nine mutations under three types make 27 tests. The name joins both parts because GoogleTest
// requires unique names within a suite.
INSTANTIATE_TEST_SUITE_P(LoopManager, PassMutation,
                         ::testing::Combine(::testing::ValuesIn(kMutations),
                                            ::testing::Values(UpdateType::PerFrame, UpdateType::FixedStep,
                                                              UpdateType::AfterFrame)),
                         [](const auto& test) {
                             const char* pass = "";
                             switch (std::get<1>(test.param)) {
                                 case UpdateType::PerFrame:
                                     pass = "InThePerFramePass";
                                     break;
                                 case UpdateType::FixedStep:
                                     pass = "InTheFixedStepPass";
                                     break;
                                 // AfterFrame is the one value that gets here, since the suite
                                 // lists just three types.
                                 default:
                                     pass = "InTheAfterFramePass";
                                     break;
                             }
                             return std::string(std::get<0>(test.param).name) + pass;
                         });

// --- Failures ----------------------------------------------------------------

TEST_F(LoopManagerTest, AnExceptionEndsThePassAndTheNextFrameStartsFromTheFirstEntry) {
    Recorder a('A', journal);
    Recorder b('B', journal);
    Recorder c('C', journal);
    loop.Add(a);
    loop.Add(b);
    loop.Add(c);
    bool fail = true;
    // Throws on the first call only, so that the following frame can show a complete pass.
    b.onUpdate = [&] {
        if (std::exchange(fail, false)) {
            throw std::runtime_error("update failed");
        }
    };

    Recorder late('L', journal, UpdateType::AfterFrame);
    loop.Add(late);

    journal.clear();
    const int framesBefore = LoopManager::FramesCount();
    // The failure is expected on stderr and not as an exception out of Step, so the stream is
    // captured around that one call.
    testing::internal::CaptureStderr();
    EXPECT_NO_THROW(Step());
    const std::string reported = testing::internal::GetCapturedStderr();
    EXPECT_EQ(journal, "ABL") << "the pass ends at the failing entry; the after-frame pass still runs";
    EXPECT_EQ(LoopManager::FramesCount(), framesBefore + 1);
    // The report has to name the type of the failing updatable as well as carry the text of the
    // exception.
    EXPECT_NE(reported.find("Recorder"), std::string::npos) << reported;
    EXPECT_NE(reported.find("update failed"), std::string::npos) << reported;

    // No trace of the broken pass is left: removals and passes work as usual.
    loop.Remove(a);
    EXPECT_EQ(StepAndTake(), "BCL");
}

// --- The frame count ---------------------------------------------------------

TEST_F(LoopManagerTest, FramesCountRisesOnceAfterEachAfterFramePass) {
    std::vector<int> seenPerFrame;
    std::vector<int> seenAfterFrame;
    Recorder perFrame('P', journal, UpdateType::PerFrame);
    perFrame.onUpdate = [&] { seenPerFrame.push_back(LoopManager::FramesCount()); };
    Recorder late('L', journal, UpdateType::AfterFrame);
    late.onUpdate = [&] { seenAfterFrame.push_back(LoopManager::FramesCount()); };
    loop.Add(perFrame);

    EXPECT_EQ(LoopManager::FramesCount(), 0);
    Step(2);  // no after-frame entries yet: the count moves all the same
    EXPECT_EQ(LoopManager::FramesCount(), 2);

    loop.Add(late);
    Step(2);
    EXPECT_EQ(LoopManager::FramesCount(), 4);
    // The count goes up after the after-frame pass, so the entries of a frame read the number of
    // frames finished before it. In the third and fourth frame both recorders therefore see 2 and
    // 3, although the count stands at 4 once Step returns.
    EXPECT_EQ(seenPerFrame, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(seenAfterFrame, (std::vector<int>{2, 3}));
}

TEST_F(LoopManagerTest, FramesCountIsZeroAgainOnceTheLoopManagerIsDestroyed) {
    Step(3);
    ASSERT_EQ(LoopManager::FramesCount(), 3);

    // The count is read through a static call and so can be asked for without a manager. It has to
    // go back to zero here, or the next manager would begin with the old one's frames.
    scene().Destroy(loopObject);
    Step();
    EXPECT_EQ(LoopManager::FramesCount(), 0);
}

// --- The run-once step -------------------------------------------------------

class Executable : public IExecutable {
public:
    // Keeps a reference to the journal, so the string has to outlive the object.
    Executable(char name, std::string& journal) : name_(name), journal_(journal) {}
    // Writes the letter before running the action, so whatever the action adds appears after it in
    // the journal.
    void Execute() override {
        journal_ += name_;
        if (onExecute) {
            onExecute();
        }
    }
    std::function<void()> onExecute;

private:
    char name_;
    std::string& journal_;
};

TEST_F(LoopManagerTest, ExecuteRunsEveryExecutableInOrderAndAgainOnASecondCall) {
    Executable a('A', journal);
    Executable b('B', journal);
    loop.Add(a);
    loop.Add(b);
    // Listing the same object twice gives it two runs per call, in the places where it was added.
    loop.Add(a);

    loop.Execute();
    EXPECT_EQ(journal, "ABA");
    // Execute leaves its list as it was, so the second call repeats the same three runs.
    loop.Execute();
    EXPECT_EQ(journal, "ABAABA");
}

TEST_F(LoopManagerTest, AnExecutableAddedDuringExecuteRunsInTheSameCall) {
    Executable a('A', journal);
    Executable b('B', journal);
    bool added = false;
    a.onExecute = [&] {
        if (!std::exchange(added, true)) {
            loop.Add(b);
        }
    };
    loop.Add(a);

    // B is appended while A is running and still has its turn, so Execute must follow a list that
    // grows under it.
    loop.Execute();
    EXPECT_EQ(journal, "AB");
}

TEST_F(LoopManagerTest, ExecuteIsNotPartOfTheFrame) {
    Executable a('A', journal);
    loop.Add(a);

    // Frames leave the journal empty. The entry just stays listed until Execute is called.
    Step(3);
    EXPECT_EQ(journal, "");
    EXPECT_EQ(loop.executables().size(), 1u);
}

}  // namespace
