// The scene calls a per-frame hook only on classes that have their own: every way of
// overriding one (protected, private, in a class between) must still be called, and a
// class without one is skipped.

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/ComponentClass.h"
#include "platform/engine/Engine.h"
#include "support/EngineFixture.h"

namespace {

using Platform::Component;
using Platform::ComponentClass;
using Platform::FrameCall;

std::string* calls = nullptr;
constexpr float kFixedStep = 0.02f;

class Quiet : public Component {};

class ProtectedUpdate : public Component {
protected:
    void OnUpdate() override { *calls += 'u'; }
};

class PrivateFixedUpdate : public Component {
    void OnFixedUpdate() override { *calls += 'f'; }
};

// Overrides in a class above the concrete one, privately.
class PrivateAfterFrameBase : public Component {
    void OnAfterFrame() override { *calls += 'a'; }
};
class InheritsAfterFrame : public PrivateAfterFrameBase {};

class PublicUpdate : public Component {
public:
    void OnUpdate() override { *calls += 'U'; }
};

// Only its first frame: no per-frame hook.
class FirstFrameOnly : public Component {
protected:
    void OnFirstFrame() override { *calls += '1'; }
};

class FrameHooksTest : public Support::EngineTest {
protected:
    void SetUp() override { calls = &journal; }
    void TearDown() override {
        scene().Clear();
        calls = nullptr;
    }
    std::string journal;
};

TEST_F(FrameHooksTest, EveryWayOfOverridingAHookIsCalledEachFrame) {
    struct Case {
        const char* name;
        void (*add)(Platform::GameObject&);
        const char* perFrame;
    };
    const Case cases[] = {
        {"protected", [](Platform::GameObject& o) { o.AddComponent<ProtectedUpdate>(); }, "u"},
        {"private", [](Platform::GameObject& o) { o.AddComponent<PrivateFixedUpdate>(); }, "f"},
        {"in a base class", [](Platform::GameObject& o) { o.AddComponent<InheritsAfterFrame>(); }, "a"},
        {"public", [](Platform::GameObject& o) { o.AddComponent<PublicUpdate>(); }, "U"},
    };
    for (const Case& c : cases) {
        scene().Clear();
        journal.clear();
        c.add(scene().CreateObject(c.name));
        // Frames as long as the fixed step, so that each has one fixed update.
        Step(1, kFixedStep);  // the first frame
        journal.clear();
        Step(3, kFixedStep);
        EXPECT_EQ(journal, std::string(c.perFrame) + c.perFrame + c.perFrame) << c.name;
    }
}

TEST_F(FrameHooksTest, AClassRecordKnowsWhichHooksItsClassHasItself) {
    const auto runs = [](ComponentClass& record) {
        std::string hooks;
        hooks += record.Runs(FrameCall::FixedUpdate) ? 'f' : '-';
        hooks += record.Runs(FrameCall::Update) ? 'u' : '-';
        hooks += record.Runs(FrameCall::AfterFrame) ? 'a' : '-';
        hooks += record.Runs(FrameCall::FirstFrame) ? '1' : '-';
        hooks += record.RunsAny() ? '*' : '-';
        return hooks;
    };
    EXPECT_EQ(runs(ComponentClass::Of<Quiet>()), "-----");
    EXPECT_EQ(runs(ComponentClass::Of<FirstFrameOnly>()), "---1*");
    EXPECT_EQ(runs(ComponentClass::Of<ProtectedUpdate>()), "-u--*");
    EXPECT_EQ(runs(ComponentClass::Of<PrivateFixedUpdate>()), "f---*");
    EXPECT_EQ(runs(ComponentClass::Of<InheritsAfterFrame>()), "--a-*");
}

TEST_F(FrameHooksTest, AHookAddedLaterToAnObjectIsCalledAlsoAfterObjectsBeforeItWentAway) {
    Platform::GameObject& gone = scene().CreateObject("gone");
    gone.AddComponent<Quiet>();
    Platform::GameObject& stays = scene().CreateObject("stays");
    stays.AddComponent<Quiet>();
    scene().CreateObject("after").AddComponent<ProtectedUpdate>();
    scene().Destroy(gone);
    Step(1);
    journal.clear();

    stays.AddComponent<PublicUpdate>();
    Step(1);  // its first frame
    journal.clear();
    Step(2);
    EXPECT_EQ(journal, "UuUu");
}

TEST_F(FrameHooksTest, AComponentWithoutPerFrameHooksStillGetsItsFirstFrame) {
    scene().CreateObject("o").AddComponent<FirstFrameOnly>();
    Step(2);
    EXPECT_EQ(journal, "1");
}

}  // namespace
