/*
 * Pins down how the states manager opens, closes and returns to screens. On each layer it keeps a
 * stack of screens to go back to and a set of states opened beside them, and it keeps the states
 * linked to a stack entry. The options of a request decide what is closed first and where the new
 * state goes. Test states write every call to one shared trace, so the exact order can be
 * compared, including states that are closed twice because they are reached by two routes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/ui/states/StatesManager.h"

namespace {

using namespace Modules::States;

// Shared by every state in these tests and alive between them, so the fixture clears it before
// each test.
std::vector<std::string> trace;

template <FixedString Key>
class TracedState : public IStatable, public StateAttribute<Key> {
public:
    std::shared_ptr<StateArguments> Arguments() const override { return arguments_; }
    void Open(std::shared_ptr<StateArguments> arguments) override {
        // Stored before the trace line and the hook, so a hook already sees the new arguments.
        // Close does not reset them, and the manager reads the layer from them later, in OpenLast.
        arguments_ = std::move(arguments);
        trace.push_back("open " + std::string(Key.view()));
        if (onOpen) {
            onOpen();
        }
    }
    void Close() override {
        // Written before the hook runs, so a close that throws still leaves its line.
        trace.push_back("close " + std::string(Key.view()));
        if (onClose) {
            onClose();
        }
    }
    void Return() override {
        // Writes its line first, then leaves the work to the base class. In the expected traces
        // each "return" is followed by an "open" of the same state.
        trace.push_back("return " + std::string(Key.view()));
        IStatable::Return();
    }
    void OnLinkedClosed(const std::shared_ptr<StateArguments>& arguments) override {
        // Names the linked state that was closed, taken from its arguments, and not the state
        // being told.
        trace.push_back("linked closed " + arguments->key);
    }

    // Optional hooks, empty unless a test sets them; they let a state open another one or throw in
    // the middle of the manager's work.
    std::function<void()> onOpen;
    std::function<void()> onClose;

private:
    std::shared_ptr<StateArguments> arguments_;
};

using Home = TracedState<"Home">;
using Hud = TracedState<"HUD">;
using Store = TracedState<"Store">;
using Dialog = TracedState<"Dialog">;

class StatesManagerTest : public ::testing::Test {
protected:
    void SetUp() override { trace.clear(); }

    // The game's start: home on the stack, the HUD beside it and linked to it.
    void OpenHomeWithHud() {
        // Open returns the manager, which allows the chain. Home must be pushed first, since the
        // HUD links to whatever is on top of the stack at that moment.
        states.Open(StateArguments("Home", StateOptions::AddToStack))
            .Open(StateArguments("HUD", StateOptions::LinkWithLastOnStack));
    }
    void Navigate(const std::string& key) {
        // The default options close what is visible and push the new screen, so the HUD has to be
        // opened again and linked to the new top.
        states.Open(StateArguments(key)).Open(StateArguments("HUD", StateOptions::LinkWithLastOnStack));
    }

    Home home;
    Hud hud;
    Store store;
    Dialog dialog;
    // Declared after the states because it is built from their addresses.
    StatesManager states{{&home, &hud, &store, &dialog}};
};

TEST_F(StatesManagerTest, StartUpPushesHomeAndLinksTheHudToIt) {
    OpenHomeWithHud();
    EXPECT_EQ(trace, (std::vector<std::string>{"open Home", "open HUD"}));
    EXPECT_EQ(states.Stack(), (std::vector<IStatable*>{&home}));
    EXPECT_EQ(states.Set(), (std::vector<IStatable*>{&hud}));
    EXPECT_EQ(states.Linked(home), (std::vector<IStatable*>{&hud}));
}

TEST_F(StatesManagerTest, NavigatingClosesWhatIsVisibleThenPushesAndRelinksTheHud) {
    OpenHomeWithHud();
    trace.clear();
    Navigate("Store");
    // The HUD is closed twice: first as a member of the set, then as a state linked to Home, the
    // top of the stack. Home is closed but keeps its place in the stack.
    EXPECT_EQ(trace,
              (std::vector<std::string>{"close HUD", "close Home", "close HUD", "open Store", "open HUD"}));
    EXPECT_EQ(states.Stack(), (std::vector<IStatable*>{&home, &store}));
    EXPECT_EQ(states.Set(), (std::vector<IStatable*>{&hud}));
    EXPECT_EQ(states.Linked(store), (std::vector<IStatable*>{&hud}));
}

TEST_F(StatesManagerTest, GoingBackClosesTheScreenAndReturnsToTheOneBelowWithItsHud) {
    OpenHomeWithHud();
    Navigate("Store");
    trace.clear();
    states.OpenPrevious();
    // Two phases. Taking Store off closes it and its linked HUD. Reopening the new top then closes
    // what counts as visible, which is the HUD from the set and Home with its link, before Home
    // and its HUD return.
    EXPECT_EQ(trace,
              (std::vector<std::string>{"close Store", "close HUD", "close HUD", "close Home", "close HUD",
                                        "return Home", "open Home", "return HUD", "open HUD"}));
    EXPECT_EQ(states.Stack(), (std::vector<IStatable*>{&home}));
    EXPECT_TRUE(states.Linked(store).empty());
}

TEST_F(StatesManagerTest, ADialogOnTheStackLeavesTheScreenBelowUntouched) {
    OpenHomeWithHud();
    trace.clear();
    // Without a closing option nothing below is touched, and as the HUD is linked to Home and not
    // to Dialog, CloseLast closes Dialog alone.
    states.Open(StateArguments("Dialog", StateOptions::AddToStack));
    EXPECT_TRUE(states.CloseLast());
    EXPECT_EQ(trace, (std::vector<std::string>{"open Dialog", "close Dialog"}));
    EXPECT_EQ(states.Stack(), (std::vector<IStatable*>{&home}));
}

TEST_F(StatesManagerTest, AnUnknownKeyDoesNothing) {
    // The manager itself comes back even for an unknown key, so a chain of calls can go on.
    EXPECT_EQ(&states.Open(StateArguments("Nobody")), &states);
    EXPECT_TRUE(trace.empty());
}

TEST_F(StatesManagerTest, NoneJoinsTheSetWithoutClosingPushingOrLinking) {
    OpenHomeWithHud();
    trace.clear();
    states.Open(StateArguments("Dialog", StateOptions::None));
    EXPECT_EQ(trace, (std::vector<std::string>{"open Dialog"}));
    EXPECT_EQ(states.Set(), (std::vector<IStatable*>{&hud, &dialog}));
    EXPECT_EQ(states.Stack().size(), 1u);
}

TEST_F(StatesManagerTest, LinkingOnAnEmptyStackJustOpensTheState) {
    // The last argument is the layer. With no top to link to, the link is dropped, but the state
    // still opens and joins the set of layer 3.
    states.Open(StateArguments("HUD", StateOptions::LinkWithLastOnStack, 3));
    EXPECT_EQ(trace, (std::vector<std::string>{"open HUD"}));
    EXPECT_EQ(states.Set(3), (std::vector<IStatable*>{&hud}));
}

TEST_F(StatesManagerTest, AStatePushedAndLinkedAtOnceIsLinkedToItselfAndClosedTwice) {
    // Pushing happens before linking, so the top the state links to is the state itself. CloseLast
    // then closes it once as the entry and once as its own link.
    states.Open(StateArguments("Store", StateOptions::AddToStack | StateOptions::LinkWithLastOnStack));
    trace.clear();
    EXPECT_TRUE(states.CloseLast());
    EXPECT_EQ(trace, (std::vector<std::string>{"close Store", "close Store"}));
}

TEST_F(StatesManagerTest, ClosingPreviousLeavesLowerLayersAlone) {
    OpenHomeWithHud();
    states.Open(StateArguments("Dialog", StateOptions::AddToStack, 1));
    trace.clear();
    // Closing on layer 1 reaches that layer and those above it, so Home and the HUD on layer 0
    // stay open.
    states.Open(StateArguments("Store", StateOptions::ClosePrevious, 1));
    EXPECT_EQ(trace, (std::vector<std::string>{"close Dialog", "open Store"}));
    trace.clear();
    states.Open(StateArguments("Store", StateOptions::ClosePrevious, 0));
    // From layer 0 the sets of both layers go first (HUD, Store), then the stack tops with their
    // links (Home with HUD, then Dialog). Dialog is closed again because closing does not take it
    // off its stack.
    EXPECT_EQ(trace, (std::vector<std::string>{"close HUD", "close Store", "close Home", "close HUD",
                                               "close Dialog", "open Store"}));
}

TEST_F(StatesManagerTest, PushingOneStateTwiceNeedsTwoCloseLasts) {
    states.Open(StateArguments("Store", StateOptions::AddToStack));
    states.Open(StateArguments("Store", StateOptions::AddToStack));
    EXPECT_TRUE(states.CloseLast());
    // The stack holds entries, not unique states, so one of the two remains.
    EXPECT_EQ(states.Stack(), (std::vector<IStatable*>{&store}));
}

TEST_F(StatesManagerTest, CloseLastOnAnUnusedLayerDoesNothing) {
    EXPECT_FALSE(states.CloseLast(5));
    states.OpenPrevious(5);
    states.OpenLast(5);
    EXPECT_TRUE(trace.empty());
}

TEST_F(StatesManagerTest, OpenLastClosesFromTheLayerOfTheTopsOwnArguments) {
    states.Open(StateArguments("Dialog", StateOptions::None, 0));
    states.Open(StateArguments("Store", StateOptions::AddToStack, 2));
    trace.clear();
    states.OpenLast(2);
    // Store's arguments say layer 2, so Dialog on layer 0 is left alone.
    EXPECT_EQ(trace, (std::vector<std::string>{"close Store", "return Store", "open Store"}));
}

TEST_F(StatesManagerTest, OpenLastClosesFromTheTopsOwnLayerWhenItDiffersFromTheOneAskedFor) {
    states.Open(StateArguments("Dialog", StateOptions::None, 0));
    states.Open(StateArguments("Store", StateOptions::AddToStack, 2));
    states.Open(StateArguments("Store", StateOptions::None, 0));  // its own arguments now say layer 0
    trace.clear();
    states.OpenLast(2);
    // The asked layer, 2, only selects the stack. Its top, Store, now carries layer 0, so closing
    // starts there: Dialog and Store from the set, then Store again as the top of layer 2.
    EXPECT_EQ(trace, (std::vector<std::string>{"close Dialog", "close Store", "close Store", "return Store",
                                               "open Store"}));
}

TEST_F(StatesManagerTest, ClosingPreviousWalksTheLayersInTheOrderTheyWereFirstUsed) {
    // Layer 2 is used before layer 1, and this order of first use is the one the walk follows. By
    // number, HUD would be closed before Dialog and Store before Home.
    states.Open(StateArguments("Dialog", StateOptions::None, 2));
    states.Open(StateArguments("HUD", StateOptions::None, 1));
    states.Open(StateArguments("Home", StateOptions::AddToStack, 2));
    states.Open(StateArguments("Store", StateOptions::AddToStack, 1));
    trace.clear();
    states.Open(StateArguments("Dialog", StateOptions::ClosePrevious, 0));
    EXPECT_EQ(trace, (std::vector<std::string>{"close Dialog", "close HUD", "close Home", "close Store",
                                               "open Dialog"}));
}

TEST_F(StatesManagerTest, CloseAndRemovePreviousClosesWhatIsVisibleThenTakesTheTopOffWithoutPushing) {
    OpenHomeWithHud();
    trace.clear();
    states.Open(StateArguments("Store", StateOptions::CloseAndRemovePreviousFromStack));
    // The first three lines close what is visible, as in a normal navigation. The second "close
    // Home" comes from taking it off the stack, which drops its links without closing them again.
    EXPECT_EQ(trace,
              (std::vector<std::string>{"close HUD", "close Home", "close HUD", "close Home", "open Store"}));
    EXPECT_TRUE(states.Stack().empty());
    EXPECT_EQ(states.Set(), (std::vector<IStatable*>{&store}));
    EXPECT_TRUE(states.Linked(home).empty());
}

TEST_F(StatesManagerTest, RemovePreviousForgetsTheSetAndTakesOneEntryOffWithoutClosingLinks) {
    OpenHomeWithHud();
    trace.clear();
    states.Open(StateArguments("Store", StateOptions::RemovePreviousFromStack | StateOptions::AddToStack));
    // There is no "close HUD": the set is emptied without closing its members, and Home goes off
    // the stack without its links being closed. Store is pushed after the removal, so it is not
    // the entry taken off.
    EXPECT_EQ(trace, (std::vector<std::string>{"close Home", "open Store"}));
    EXPECT_EQ(states.Stack(), (std::vector<IStatable*>{&store}));
    EXPECT_TRUE(states.Set().empty());
    EXPECT_TRUE(states.Linked(home).empty());
}

TEST_F(StatesManagerTest, RemovePreviousAloneForgetsWithoutClosingTheSet) {
    states.Open(StateArguments("HUD", StateOptions::None));
    trace.clear();
    states.Open(StateArguments("Dialog", StateOptions::RemovePreviousFromStack));
    EXPECT_EQ(trace, (std::vector<std::string>{"open Dialog"}));
    EXPECT_EQ(states.Set(), (std::vector<IStatable*>{&dialog}));
}

TEST_F(StatesManagerTest, ClosingByKeyNeedsTheLinkOption) {
    OpenHomeWithHud();
    trace.clear();
    // Without the link option a close by key is ignored, even though the HUD is open and linked.
    states.Close(std::make_shared<StateArguments>("HUD", StateOptions::None));
    EXPECT_TRUE(trace.empty());
    states.Close(std::make_shared<StateArguments>("HUD", StateOptions::LinkWithLastOnStack));
    EXPECT_EQ(trace, (std::vector<std::string>{"close HUD", "linked closed HUD"}));
    EXPECT_TRUE(states.Linked(home).empty());
    // Closing by key removes the link only; the HUD stays listed in the set.
    EXPECT_EQ(states.Set(), (std::vector<IStatable*>{&hud}));
}

TEST_F(StatesManagerTest, AnEntryPushedTwiceSharesOneLinkSet) {
    states.Open(StateArguments("Home", StateOptions::AddToStack));
    states.Open(StateArguments("Store", StateOptions::AddToStack));
    states.Open(StateArguments("Home", StateOptions::AddToStack));
    states.Open(StateArguments("HUD", StateOptions::LinkWithLastOnStack));
    // Links belong to the state, not to the single stack entry. Taking off the upper Home
    // therefore also removes the link that the lower Home would have used.
    states.CloseLast();
    states.CloseLast();
    trace.clear();
    states.OpenLast();
    // The HUD is closed here as a member of the set. It does not return with Home, because its
    // link went with the first CloseLast.
    EXPECT_EQ(trace, (std::vector<std::string>{"close HUD", "close Home", "return Home", "open Home"}));
}

TEST_F(StatesManagerTest, AStateThatOpensAnotherFromItsCloseIsSafe) {
    OpenHomeWithHud();
    home.onClose = [&] {
        home.onClose = nullptr;
        states.Open(StateArguments("Dialog", StateOptions::None));
    };
    trace.clear();
    Navigate("Store");
    // Dialog opens in the middle of the closing walk, which still goes on to Home's linked HUD
    // before Store is opened.
    EXPECT_EQ(trace, (std::vector<std::string>{"close HUD", "close Home", "open Dialog", "close HUD",
                                               "open Store", "open HUD"}));
}

TEST_F(StatesManagerTest, ArgumentsReachTheStateAsTheSameObject) {
    auto arguments = std::make_shared<StateArguments>("Store");
    states.Open(arguments);
    // Compares pointers, so a copy with equal contents would fail.
    EXPECT_EQ(store.Arguments(), arguments);
}

// --- Errors ------------------------------------------------------------------

TEST_F(StatesManagerTest, NullArgumentsAreAClearError) {
    EXPECT_THROW(states.Open(std::shared_ptr<StateArguments>()), std::invalid_argument);
    EXPECT_THROW(states.Close(nullptr), std::invalid_argument);
    EXPECT_TRUE(trace.empty());
}

TEST_F(StatesManagerTest, WhenTheTopsCloseThrowsCloseLastHasTakenItOffAndKeptItsLinks) {
    OpenHomeWithHud();
    home.onClose = [] { throw std::runtime_error("close failed"); };
    EXPECT_THROW(states.CloseLast(), std::runtime_error);
    // The entry leaves the stack before its Close is called, while the links are cleared only
    // afterwards, so the error leaves the HUD still linked to Home.
    EXPECT_TRUE(states.Stack().empty());
    EXPECT_EQ(states.Linked(home), (std::vector<IStatable*>{&hud}));
}

TEST_F(StatesManagerTest, WhenALinkedStatesCloseThrowsCloseByKeyKeepsTheLink) {
    OpenHomeWithHud();
    hud.onClose = [] { throw std::runtime_error("close failed"); };
    EXPECT_THROW(states.Close(std::make_shared<StateArguments>("HUD", StateOptions::LinkWithLastOnStack)),
                 std::runtime_error);
    // The link is removed only once the Close of the linked state has returned, so after an error
    // the same call can be tried again.
    EXPECT_EQ(states.Linked(home), (std::vector<IStatable*>{&hud}));
}

TEST(StatesManagerSetUpTest, AStateWithoutAKeyOrAKeyTakenTwiceIsASetUpError) {
    // Derives from IStatable without StateAttribute, so it has no key to be opened by.
    class Keyless : public IStatable {
    public:
        std::shared_ptr<StateArguments> Arguments() const override { return nullptr; }
        void Open(std::shared_ptr<StateArguments>) override {}
        void Close() override {}
    };
    Keyless keyless;
    Home a;
    Home b;
    EXPECT_THROW(StatesManager({&keyless}), StateSetUpError);
    EXPECT_THROW(StatesManager({&a, &b}), StateSetUpError);
}

}  // namespace
