/*
 * The HUD state is driven directly, without a states manager, to pin down how it remembers headers
 * for going back. Opening it from closed with `HUDArguments` pushes them on a stack. `Return`
 * drops the entry of the screen being left and reopens with the one below, or with the base
 * arguments when none is left. `ReturnClose` drops the top entry and closes. Plain arguments are
 * never pushed, and a trace of raised events shows which calls really changed the state.
 */
#include "game/features/hud/controllers/HUDStateController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/features/hud/models/HUDArguments.h"
#include "platform/core/Event.h"

namespace {

using HUD::Controllers::HUDStateController;
using HUD::Models::HUDArguments;
using Modules::States::StateArguments;
using Modules::States::StateOptions;

// A HUD state whose events are written into a trace.
class HUDStateControllerTest : public ::testing::Test {
protected:
    HUDStateControllerTest() {
        connections.push_back(state.OnOpened().Connect([this] { trace.push_back("opened"); }));
        connections.push_back(state.OnClosed().Connect([this] { trace.push_back("closed"); }));
    }

    static std::shared_ptr<HUDArguments> Header(const char* text) {
        return std::make_shared<HUDArguments>(true, std::string(text));
    }
    // The same key, option and layer as `HUDArguments` but of the base type, so only the type can
    // make the state treat it differently.
    static std::shared_ptr<StateArguments> Plain() {
        return std::make_shared<StateArguments>("HUDStateController", StateOptions::LinkWithLastOnStack, 0);
    }

    HUDStateController state;
    std::vector<std::string> trace;
    // Declared last, so the connections are destroyed before the trace and the state that their
    // handlers use.
    std::vector<Platform::Connection> connections;
};

TEST_F(HUDStateControllerTest, HUDArgumentsOpenTheHUDStateLinkedOnLayerZero) {
    const HUDArguments arguments(false, std::nullopt);
    EXPECT_EQ(arguments.key, "HUDStateController");
    EXPECT_EQ(arguments.options, StateOptions::LinkWithLastOnStack);
    EXPECT_EQ(arguments.layer, 0);
    EXPECT_FALSE(arguments.isHeaderActive);
    EXPECT_FALSE(arguments.displayName.has_value());
    EXPECT_EQ(Modules::States::GetKey(state), "HUDStateController");
}

// Roulette arrives while the HUD is open and is not pushed, so the stack holds Store and then
// Settings. The return drops Settings and lands on Store.
TEST_F(HUDStateControllerTest, OpeningWhileOpenOnlyReplacesTheArguments) {
    const auto store = Header("Store");
    const auto roulette = Header("Roulette");
    state.Open(store);
    state.Open(roulette);
    EXPECT_EQ(state.Arguments(), roulette);
    EXPECT_TRUE(state.IsOpened());
    EXPECT_EQ(trace, std::vector<std::string>{"opened"});

    // Only the first was pushed: going back from a later screen gives it back.
    state.Close();
    state.Open(Header("Settings"));
    state.Close();
    state.Return();
    EXPECT_EQ(state.Arguments(), store);
}

TEST_F(HUDStateControllerTest, PlainArgumentsAreKeptButNeverPushed) {
    const auto plain = Plain();
    state.Open(plain);
    EXPECT_EQ(state.Arguments(), plain);
    EXPECT_TRUE(state.IsOpened());

    state.Close();
    state.Return();
    EXPECT_FALSE(state.IsOpened());
    EXPECT_EQ(trace, (std::vector<std::string>{"opened", "closed"}));
}

TEST_F(HUDStateControllerTest, ReturnOnAnEmptyStackDoesNothing) {
    state.Return();
    EXPECT_FALSE(state.IsOpened());
    EXPECT_EQ(state.Arguments(), nullptr);
    EXPECT_TRUE(trace.empty());

    // The state was never opened here, yet "closed" is still raised, so listeners must cope with a
    // close that has no opening before it.
    state.ReturnClose();  // nothing to drop; closes all the same
    state.Return();
    EXPECT_FALSE(state.IsOpened());
    EXPECT_EQ(trace, std::vector<std::string>{"closed"});
}

TEST_F(HUDStateControllerTest, EachReturnDropsTheArgumentsOfTheScreenLeftAndReopensWithThoseBelow) {
    const auto store = Header("Store");
    const auto roulette = Header("Roulette");
    const auto settings = Header("Settings");
    // Closing after each opening is what gets all three pushed, because an opening while open
    // would only replace the arguments.
    for (const auto& opened : {store, roulette, settings}) {
        state.Open(opened);
        state.Close();
    }
    trace.clear();

    state.Return();
    EXPECT_EQ(state.Arguments(), roulette);
    EXPECT_TRUE(state.IsOpened());
    state.Close();
    state.Return();
    EXPECT_EQ(state.Arguments(), store);
    EXPECT_EQ(trace, (std::vector<std::string>{"opened", "closed", "opened"}));

    // Already open: the top is taken and kept, nothing is raised.
    state.Open(Plain());
    trace.clear();
    state.Return();
    // The second call shows that the first dropped nothing. With Store as the single entry left, a
    // drop would have emptied the stack.
    state.Return();
    EXPECT_EQ(state.Arguments(), store);
    EXPECT_TRUE(trace.empty());
}

TEST_F(HUDStateControllerTest, AReturnPastTheLastOpeningWithHUDArgumentsReopensWithTheBase) {
    const auto base = std::make_shared<HUDArguments>(true, std::string("Home"));
    const auto plain = Plain();
    state.Open(plain);
    state.Close();
    state.Open(Header("Settings"));
    state.Close();

    // Without a base the arguments stay those of the screen left.
    HUDStateController bare;
    const auto settings = Header("Settings");
    bare.Open(settings);
    bare.Close();
    bare.Return();
    EXPECT_TRUE(bare.IsOpened());
    EXPECT_EQ(bare.Arguments(), settings);

    // Set only after both openings, and still used: the base is looked up at the time of the
    // return. Dropping Settings leaves the stack empty, as the plain opening was not pushed.
    state.SetBaseArguments(base);
    state.Return();
    EXPECT_TRUE(state.IsOpened());
    EXPECT_EQ(state.Arguments(), base);

    // The stack is empty now: a further return after a close does nothing.
    state.Close();
    state.Return();
    EXPECT_FALSE(state.IsOpened());
}

TEST_F(HUDStateControllerTest, ReturnCloseDropsTheTopAndCloses) {
    const auto store = Header("Store");
    state.Open(store);
    state.Close();
    state.Open(Header("Roulette"));
    state.Close();
    state.Open(Header("Settings"));
    trace.clear();

    // The stack is Store, Roulette, Settings. This call removes Settings, so the return after it
    // removes Roulette and reopens with Store.
    state.ReturnClose();
    EXPECT_FALSE(state.IsOpened());
    state.Return();  // drops the roulette's in turn
    EXPECT_EQ(state.Arguments(), store);
    EXPECT_EQ(trace, (std::vector<std::string>{"closed", "opened"}));
}

}  // namespace
