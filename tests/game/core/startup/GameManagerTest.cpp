/*
 * Runs GameManager's start-up on a small hand-made container instead of the whole game. Fake
 * screens, run-once objects and per-frame objects append a line to one shared journal whenever
 * they are called, so a test checks both what happened and in what order by comparing the journal.
 * The installer binds the fakes together with the real loop, states and game managers, and the
 * fixture installs it before a test body begins. Each test then steps frames and compares the
 * journal, the state stack or the engine's settings.
 */
#include "game/core/startup/GameManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/core/di/DIManager.h"
#include "framework/core/loop/IExecutable.h"
#include "framework/core/loop/IUpdatable.h"
#include "framework/core/loop/LoopManager.h"
#include "framework/ui/states/IStatable.h"
#include "framework/ui/states/StatesManager.h"
#include "platform/di/Hooks.h"
#include "platform/di/SceneContext.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "support/EngineFixture.h"

namespace {

using Modules::Loop::IExecutable;
using Modules::Loop::IUpdatable;
using Modules::States::IStatable;
using Modules::States::StateArguments;
using Platform::DI::Types;

// Shared by all the fakes in this file and kept between tests, so the fixture's constructor has to
// empty it.
std::vector<std::string> journal;

// The key is a template argument, so each screen is a type of its own that can be bound
// separately, and it is also the name under which StatesManager finds the state.
template <Modules::States::FixedString Key>
class Screen : public IStatable, public Modules::States::StateAttribute<Key> {
public:
    using Interfaces = Types<IStatable>;
    std::shared_ptr<StateArguments> Arguments() const override { return arguments_; }
    void Open(std::shared_ptr<StateArguments> arguments) override {
        arguments_ = std::move(arguments);
        journal.push_back("open " + std::string(Key.view()));
    }
    void Close() override { journal.push_back("close " + std::string(Key.view())); }

private:
    std::shared_ptr<StateArguments> arguments_;
};
using Home = Screen<"MiningStateController">;
using Hud = Screen<"HUDStateController">;

// A run-once object with an initialise hook, as the player's configuration is.
struct Configuration : IExecutable, Platform::DI::IInitializable {
    using Interfaces = Types<IExecutable, Platform::DI::IInitializable>;
    void Initialize() override { journal.push_back("initialise configuration"); }
    void Execute() override {
        // The frame number is recorded so that a test can tell in which frame the run-once objects
        // ran, not just that they did.
        journal.push_back("execute configuration in frame " + std::to_string(Platform::Time::FrameCount()));
    }
};
struct Wallet : IExecutable {
    using Interfaces = Types<IExecutable>;
    void Execute() override { journal.push_back("execute wallet"); }
};
// The number makes each instantiation a separate type, so two systems can be bound side by side
// and told apart in the journal.
template <int Id>
struct System : IUpdatable {
    using Interfaces = Types<IUpdatable>;
    void Update(float) override { journal.push_back("update " + std::to_string(Id)); }
};

class StartUpInstaller : public Platform::DI::Installer {
public:
    explicit StartUpInstaller(Platform::GameObject& gameContainer) : gameContainer_(gameContainer) {}
    void InstallBindings(Platform::DI::Container& container) override {
        container.Bind<Modules::Loop::LoopManager>().FromNewComponentOn(gameContainer_).AsSingle();
        container.Bind<Modules::States::StatesManager>().AsSingle();
        container.Bind<Modules::DI::DIManager>().AsSingle().CopyIntoAllChildren();
        container.BindInterfacesTo<Home>().AsSingle();
        container.BindInterfacesTo<Hud>().AsSingle();
        // Run-once and per-frame objects are bound alternately on purpose: the journal must show
        // each kind in its own binding order, whatever stands between.
        container.BindInterfacesTo<System<1>>().AsSingle().Eager();
        container.BindInterfacesTo<Configuration>().AsSingle().Eager();
        container.BindInterfacesTo<System<2>>().AsSingle().Eager();
        container.BindInterfacesTo<Wallet>().AsSingle().Eager();
        // Nothing in the container asks for the GameManager, so without Eager it would not exist
        // until a test resolved it and start-up would not begin.
        container.Bind<Game::GameManager>().FromNewComponentOn(gameContainer_).AsSingle().Eager();
    }

private:
    Platform::GameObject& gameContainer_;
};

class GameManagerTest : public Support::EngineTest {
protected:
    GameManagerTest() {
        // Emptied before the installation, since creating the container's objects may already call
        // the fakes.
        journal.clear();
        // The log is on when the installation begins, so a log found off afterwards was turned off
        // by the GameManager.
        Platform::Log::SetEnabled(true);
        context.Install({installer});
    }
    ~GameManagerTest() override { Platform::Log::SetEnabled(true); }

    Platform::DI::Container& root() { return context.container(); }

    // Must stay above the installer, which keeps a reference to it: members are initialised in the
    // order of their declaration.
    Platform::GameObject& gameContainer = scene().CreateObject("Game");
    StartUpInstaller installer{gameContainer};
    Platform::DI::SceneContext& context =
        scene().CreateObject("Context").AddComponent<Platform::DI::SceneContext>();
};

TEST_F(GameManagerTest, OnCreationSetsTheFrameTimingAndSilencesTheLog) {
    // No frame has been stepped, so these settings come from the creation of the GameManager
    // alone.
    EXPECT_EQ(Platform::Application::TargetFrameRate(), 60);
    EXPECT_EQ(Platform::Application::VSyncCount(), 0);
    EXPECT_FALSE(Platform::Log::IsEnabled());
}

TEST_F(GameManagerTest, RunsTheRunOnceObjectsInTheFrameAfterItsFirstAndThenOpensHomeWithTheHud) {
    Step();  // first frame: initialise hooks, the start-up begins and waits
    EXPECT_EQ(journal, (std::vector<std::string>{"initialise configuration"}));
    const std::int32_t firstFrame = Platform::Time::FrameCount();

    Step();
    // The second frame does everything in one go: the run-once objects first, then home, then the
    // HUD, and only after that the first updates. If firstFrame is 1, the configuration has to
    // report frame 2.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"initialise configuration",
                                        "execute configuration in frame " + std::to_string(firstFrame + 1),
                                        "execute wallet", "open MiningStateController",
                                        "open HUDStateController", "update 1", "update 2"}));

    auto& states = root().Resolve<Modules::States::StatesManager>();
    IStatable& home = *states.Find("MiningStateController");
    IStatable& hud = *states.Find("HUDStateController");
    EXPECT_EQ(states.Stack(), std::vector<IStatable*>{&home});
    EXPECT_EQ(states.Linked(home), std::vector<IStatable*>{&hud});
}

TEST_F(GameManagerTest, UpdatesThePerFrameObjectsInBindingOrderEveryFrameAndRunsTheRunOnceObjectsOnce) {
    Step(2);
    // Drops the start-up entries, so an execute line from a later frame would stand out as a
    // second run.
    journal.clear();
    Step(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"update 1", "update 2", "update 1", "update 2"}));
}

TEST_F(GameManagerTest, WhenDestroyedLeavesNoPerFrameObjectInTheLoopAndKeepsTheRunOnceOnes) {
    Step(2);
    // Fetched before the GameManager is destroyed; the loop manager is a separate component and
    // goes on existing.
    auto& loop = root().Resolve<Modules::Loop::LoopManager>();
    scene().Destroy(root().Resolve<Game::GameManager>());
    // One frame passes before the journal is emptied, so updates made while the destruction takes
    // effect are not counted.
    Step();
    journal.clear();
    Step();
    EXPECT_TRUE(journal.empty());
    // Called by hand because nothing runs these objects a second time in play. Their lines in the
    // journal show that they are still registered while the per-frame ones are gone.
    loop.Execute();
    EXPECT_EQ(journal, (std::vector<std::string>{
                           "execute configuration in frame " + std::to_string(Platform::Time::FrameCount()),
                           "execute wallet"}));
}

}  // namespace
