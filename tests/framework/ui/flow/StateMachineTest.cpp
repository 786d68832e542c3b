// The transition-graph state machine: moves along transitions, the back stack,
// narrowing by key, the flow manager's start, and the ready-made SimpleState.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/ui/flow/FlowManager.h"
#include "framework/ui/flow/IEnterState.h"
#include "framework/ui/flow/IExitState.h"
#include "framework/ui/flow/SimpleState.h"
#include "framework/ui/flow/StateMachine.h"
#include "framework/ui/states/StateAttribute.h"

namespace {

using namespace Modules::States;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// A state that writes "enter K" and "exit K" to a shared trace.
template <FixedString Key>
class TracedState : public IEnterState, public IExitState, public StateAttribute<Key> {
public:
    // Keeps a reference, so the trace must outlive the state. States sharing one trace show the
    // order of calls across all of them.
    explicit TracedState(std::vector<std::string>& trace) : trace_(trace) {}
    void OnEnter(Flow& flow) override {
        flow_ = &flow;
        trace_.push_back("enter " + std::string(Key.view()));
    }
    void OnExit() override { trace_.push_back("exit " + std::string(Key.view())); }
    // Null until the state is first entered and not reset on exit. It lets a test make a move
    // later, from outside the hook, through the very flow the state was given.
    Flow* flow_ = nullptr;

private:
    std::vector<std::string>& trace_;
};

// A state that is told of nothing.
class SilentState : public StateAttribute<"Silent">, public IState {};

class StateMachineTest : public testing::Test {
protected:
    // Declared ahead of the states that refer to it, so it is destroyed after them.
    std::vector<std::string> trace;
    TracedState<"A"> a{trace};
    TracedState<"B"> b{trace};
    TracedState<"C"> c{trace};
    TracedState<"D"> d{trace};
    std::vector<IState*> states{&a, &b, &c, &d};
    // Built from two empty callbacks. It only serves as the argument the machine passes on to the
    // states, since these tests call the machine directly.
    Flow flow{{}, {}};

    // A null entry stands for A here, so a test that wants no entry state has to build its
    // StateMachine itself.
    StateMachine Machine(std::vector<Transition> transitions, IState* entry = nullptr) {
        return StateMachine(entry != nullptr ? entry : &a, states, std::move(transitions));
    }
};

TEST_F(StateMachineTest, EnterCallsOnEnterOfTheEntryStateOnly) {
    StateMachine machine = Machine({{"A", {"B"}}});
    machine.Enter(flow);
    EXPECT_THAT(trace, ElementsAre("enter A"));
}

TEST_F(StateMachineTest, WithoutAnEntryStateNothingIsEnteredAndNothingMoves) {
    // Built without the Machine helper, which would put A in place of the null entry.
    StateMachine machine(nullptr, states, {{"A", {"B"}}});
    machine.Enter(flow);
    machine.MoveNext(flow);
    EXPECT_THAT(trace, IsEmpty());
    EXPECT_THAT(machine.CurrentStates(), IsEmpty());
}

TEST_F(StateMachineTest, MoveNextLeavesTheCurrentStatesThenEntersTheTargets) {
    StateMachine machine = Machine({{"A", {"B", "C"}}});
    machine.Enter(flow);
    // Drops the "enter A" line written by Enter, so that the expectation below covers the move
    // alone.
    trace.clear();
    machine.MoveNext(flow);
    EXPECT_THAT(trace, ElementsAre("exit A", "enter B", "enter C"));
    EXPECT_THAT(machine.CurrentStates(), ElementsAre(&b, &c));
}

// Moves that find no target: each leaves the machine as it was and calls nothing.
struct NoMoveCase {
    const char* name;
    std::vector<Transition> transitions;
    // Empty keys mean the move is not narrowed, so the first five cases fail to find a target
    // because of their transitions and the last two because of their keys.
    std::vector<std::string> keys;
};
// GoogleTest finds this by argument-dependent lookup and prints the case name in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const NoMoveCase& value, std::ostream* out) {
    *out << value.name;
}

class MoveNextWithoutTarget : public StateMachineTest, public testing::WithParamInterface<NoMoveCase> {};

TEST_P(MoveNextWithoutTarget, ChangesNothingAndCallsNothing) {
    StateMachine machine = Machine(GetParam().transitions);
    machine.Enter(flow);
    trace.clear();
    machine.MoveNext(flow, GetParam().keys);
    EXPECT_THAT(trace, IsEmpty());
    EXPECT_THAT(machine.CurrentStates(), ElementsAre(&a));
    // A depth of 0 shows that a move without a target leaves no entry on the back stack; otherwise
    // a later MovePrevious would exit and enter A again.
    EXPECT_EQ(machine.StackDepth(), 0u);
}

// Each case starts in A. In TheKeysNameNoTarget, D is a known state but A leads only to B and C,
// so the key matches nothing. The case names become part of the test names, so they must be unique
// and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    StateMachine, MoveNextWithoutTarget,
    testing::Values(NoMoveCase{"NoTransitions", {}, {}},
                    NoMoveCase{"NoTransitionLeavesACurrentState", {{"B", {"C"}}}, {}},
                    NoMoveCase{"TheSourceKeyNamesNoState", {{"Missing", {"B"}}}, {}},
                    NoMoveCase{"TheTransitionHasNoTargets", {{"A", {}}}, {}},
                    NoMoveCase{"EveryTargetKeyNamesNoState", {{"A", {"Missing", "Other"}}}, {}},
                    NoMoveCase{"TheKeysNameNoTarget", {{"A", {"B", "C"}}}, {"D"}},
                    NoMoveCase{"TheKeysAreUnknown", {{"A", {"B"}}}, {"Nowhere"}}),
    [](const testing::TestParamInfo<NoMoveCase>& example) { return example.param.name; });

TEST_F(StateMachineTest, ATargetKeyWithoutAStateIsSkippedAndTheOthersAreEntered) {
    // One unknown target does not spoil the move: Missing is passed over and C is still entered.
    // Only when no target is left does the machine stay where it is.
    StateMachine machine = Machine({{"A", {"Missing", "C"}}});
    machine.Enter(flow);
    trace.clear();
    machine.MoveNext(flow);
    EXPECT_THAT(trace, ElementsAre("exit A", "enter C"));
}

TEST_F(StateMachineTest, AStateReachedByTwoTransitionsIsEnteredOnce) {
    // After the first move B and C are both current, and both lead to D. The second move collects
    // D twice but must enter it once and list it once.
    StateMachine machine = Machine({{"A", {"B", "C"}}, {"B", {"D"}}, {"C", {"D"}}});
    machine.Enter(flow);
    machine.MoveNext(flow);  // A -> B, C
    trace.clear();
    machine.MoveNext(flow);  // B -> D and C -> D
    EXPECT_THAT(trace, ElementsAre("exit B", "exit C", "enter D"));
    EXPECT_THAT(machine.CurrentStates(), ElementsAre(&d));
}

TEST_F(StateMachineTest, KeysNarrowTheMoveToTheNamedTargets) {
    StateMachine machine = Machine({{"A", {"B", "C", "D"}}});
    machine.Enter(flow);
    trace.clear();
    // C is reachable but not named, so it is neither entered nor current afterwards.
    machine.MoveNext(flow, {"D", "B"});
    // Targets keep the transitions' order, whatever the order of the keys.
    EXPECT_THAT(trace, ElementsAre("exit A", "enter B", "enter D"));
}

TEST_F(StateMachineTest, MovePreviousGoesBackOneStepAtATime) {
    StateMachine machine = Machine({{"A", {"B"}}, {"B", {"C"}}});
    // After Enter and two moves the machine is in C, with B on top of the back stack and A under
    // it.
    machine.Enter(flow);
    machine.MoveNext(flow);
    machine.MoveNext(flow);
    trace.clear();

    machine.MovePrevious(flow);
    EXPECT_THAT(trace, ElementsAre("exit C", "enter B"));
    trace.clear();
    machine.MovePrevious(flow);
    EXPECT_THAT(trace, ElementsAre("exit B", "enter A"));
    EXPECT_THAT(machine.CurrentStates(), ElementsAre(&a));
    // Going back takes entries off without adding new ones: the depth falls from 2 to 0. If it
    // pushed the state it left, a second MovePrevious would return to C instead of A.
    EXPECT_EQ(machine.StackDepth(), 0u);
}

TEST_F(StateMachineTest, MovePreviousWithAnEmptyStackDoesNothing) {
    StateMachine machine = Machine({{"A", {"B"}}});
    machine.Enter(flow);
    trace.clear();
    machine.MovePrevious(flow);
    EXPECT_THAT(trace, IsEmpty());
    EXPECT_THAT(machine.CurrentStates(), ElementsAre(&a));
}

TEST_F(StateMachineTest, MovePreviousRestoresEveryStateOfTheSetLeft) {
    // The second move follows only B to D, yet it leaves the whole set of B and C. The back stack
    // holds sets of states, so one step back enters both again, in their earlier order.
    StateMachine machine = Machine({{"A", {"B", "C"}}, {"B", {"D"}}});
    machine.Enter(flow);
    machine.MoveNext(flow);
    machine.MoveNext(flow);
    trace.clear();
    machine.MovePrevious(flow);
    EXPECT_THAT(trace, ElementsAre("exit D", "enter B", "enter C"));
}

TEST_F(StateMachineTest, StatesWithoutEntryOrExitHooksAreMovedThroughSilently) {
    SilentState silent;
    // Silent implements neither IEnterState nor IExitState, so passing through it adds no line.
    // The second "enter A" comes from an ordinary forward move along the transition from Silent to
    // A.
    StateMachine machine(&a, {&a, &silent}, {{"A", {"Silent"}}, {"Silent", {"A"}}});
    machine.Enter(flow);
    machine.MoveNext(flow);
    EXPECT_THAT(machine.CurrentStates(), ElementsAre(&silent));
    machine.MoveNext(flow);
    EXPECT_THAT(trace, ElementsAre("enter A", "exit A", "enter A"));
}

TEST_F(StateMachineTest, TheFirstStateCarryingAKeyIsTheOneUsed) {
    TracedState<"B"> secondB{trace};
    // Two states carry the key B. The order of this list decides, so the pointer to b is the one
    // found and secondB is never entered.
    StateMachine machine(&a, {&a, &b, &secondB}, {{"A", {"B"}}});
    machine.Enter(flow);
    machine.MoveNext(flow);
    EXPECT_THAT(machine.CurrentStates(), ElementsAre(&b));
}

TEST_F(StateMachineTest, AMoveFromInsideOnEnterIsRefusedWithAClearError) {
    struct Eager : IEnterState, StateAttribute<"Eager"> {
        // Calls back into the machine while the move that entered this state is still under way.
        void OnEnter(Flow& flow) override { flow.MoveNext(); }
    } eager;
    StateMachine machine(&a, {&a, &eager, &b}, {{"A", {"Eager"}}, {"Eager", {"B"}}});
    // The callbacks forward to the machine and hold it by reference, so it must live as long as
    // the flow is used. With them a state can start a move through the flow it is handed, which
    // the fixture's own flow is not set up for.
    Flow moving(
        [&machine](Flow& self, const std::vector<std::string>& keys) { machine.MoveNext(self, keys); },
        [&machine](Flow& self) { machine.MovePrevious(self); });
    machine.Enter(moving);
    try {
        // The inner move throws from inside Eager's OnEnter, and the error travels out through
        // this outer call.
        machine.MoveNext(moving);
        FAIL() << "a move from inside OnEnter went through";
    } catch (const FlowError& error) {
        EXPECT_THAT(error.what(), HasSubstr("after OnEnter or OnExit has returned"));
    }
    // Once the failed walk is over the machine moves again.
    EXPECT_NO_THROW(machine.MoveNext(moving));
}

// The flow manager.

TEST_F(StateMachineTest, FlowManagerEntersTheEntryStateOfItsSettingsAndMovesThroughItsFlow) {
    // The entry state is B although A stands first in the list, which shows that the settings
    // choose it and not the order of the states.
    auto settings = std::make_shared<StateMachineSettings>("B", std::vector<Transition>{{"B", {"C"}}});
    FlowManager manager(settings, states);
    EXPECT_THAT(trace, IsEmpty());
    // Building the manager enters nothing; the entry state is entered here.
    manager.Execute();
    EXPECT_THAT(trace, ElementsAre("enter B"));
    ASSERT_NE(b.flow_, nullptr);
    // B received its flow when it was entered, and C gets its own pointer during this move, so the
    // next line may use it only after this one.
    b.flow_->MoveNext({"C"});
    c.flow_->MovePrevious();
    EXPECT_THAT(trace, ElementsAre("enter B", "exit B", "enter C", "exit C", "enter B"));
    manager.Execute();
    // Five lines are the two enters and exits of the round trip plus the first "enter B"; a
    // repeated Execute must not add a sixth.
    EXPECT_EQ(trace.size(), 5u) << "a second Execute entered again";
}

struct BrokenFlowSettings {
    const char* name;
    std::shared_ptr<const StateMachineSettings> settings;
    // A fragment the error text must contain, not the whole message.
    const char* message;
};
void PrintTo(const BrokenFlowSettings& value, std::ostream* out) {
    *out << value.name;
}

class FlowManagerSettings : public StateMachineTest,
                            public testing::WithParamInterface<BrokenFlowSettings> {};

TEST_P(FlowManagerSettings, ThatNameNoUsableEntryStateAreRefused) {
    try {
        // The refusal comes from the constructor, so bad settings are noticed before Execute is
        // ever called.
        FlowManager manager(GetParam().settings, states);
        FAIL() << "the flow manager was built";
    } catch (const FlowSettingsError& error) {
        EXPECT_THAT(error.what(), HasSubstr(GetParam().message));
    }
}

INSTANTIATE_TEST_SUITE_P(
    FlowManager, FlowManagerSettings,
    testing::Values(BrokenFlowSettings{"Missing", nullptr, "settings are needed"},
                    BrokenFlowSettings{"WithoutEntryState", std::make_shared<StateMachineSettings>(),
                                       "name no entry state"},
                    BrokenFlowSettings{
                        "WithAnUnknownEntryState",
                        std::make_shared<StateMachineSettings>("Nobody", std::vector<Transition>{}),
                        "\"Nobody\""}),
    [](const testing::TestParamInfo<BrokenFlowSettings>& example) { return example.param.name; });

// The ready-made state.

TEST_F(StateMachineTest, SimpleStateMovesTheFlowOnlyWhileItIsCurrent) {
    SimpleState simple;
    std::vector<std::string> events;
    const Platform::Connection entered = simple.OnEntered.Connect([&] { events.push_back("entered"); });
    const Platform::Connection exited = simple.OnExited.Connect([&] { events.push_back("exited"); });
    // The settings refer to the simple state by the key State1, which it carries by itself.
    auto settings = std::make_shared<StateMachineSettings>(
        "State1", std::vector<Transition>{{"State1", {"A"}}, {"A", {"State1"}}});
    FlowManager manager(settings, {&simple, &a});
    manager.Execute();

    // The state moves the flow itself, using the argument as the key that narrows the move.
    simple.MoveNext("A");
    EXPECT_THAT(events, ElementsAre("entered", "exited"));
    EXPECT_THAT(manager.Machine().CurrentStates(), ElementsAre(&a));

    simple.MoveNext("A");  // exited: holds no flow any more
    EXPECT_THAT(events, ElementsAre("entered", "exited"));
    EXPECT_THAT(manager.Machine().CurrentStates(), ElementsAre(&a));
    EXPECT_THAT(trace, ElementsAre("enter A"));
}

TEST_F(StateMachineTest, SimpleStateMovesOnlyToTheStateItNames) {
    SimpleState simple;
    // State1 leads to both A and B, so an unnarrowed move would enter both; naming B must leave A
    // out of the trace.
    auto settings =
        std::make_shared<StateMachineSettings>("State1", std::vector<Transition>{{"State1", {"A", "B"}}});
    FlowManager manager(settings, {&simple, &a, &b});
    manager.Execute();
    simple.MoveNext("B");
    EXPECT_THAT(trace, ElementsAre("enter B"));
}

}  // namespace
