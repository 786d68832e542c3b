// The home screen bound as the game binds it, after the player feature: its own child
// container with the window, state and events controllers and the facade, exposed in
// the root; and the orders that start-up relies on.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/core/architecture/IPublishable.h"
#include "framework/core/di/DIExtensions.h"
#include "framework/core/loop/IExecutable.h"
#include "framework/core/signals/SignalsManager.h"
#include "framework/services/ads/AdsManager.h"
#include "framework/ui/states/IStatable.h"
#include "framework/ui/states/StatesManager.h"
#include "framework/ui/windows/WindowsManager.h"
#include "game/core/gameplay/signals/ActivitySignal.h"
#include "game/core/player/controllers/PlayerConfigController.h"
#include "game/core/player/controllers/PlayerCurrencyController.h"
#include "game/core/player/controllers/PlayerDataController.h"
#include "game/core/player/controllers/PlayerLevelController.h"
#include "game/core/player/controllers/PlayerMiningController.h"
#include "game/core/player/controllers/PlayerNicknameController.h"
#include "game/core/player/controllers/PlayerRemoteController.h"
#include "game/core/player/installers/PlayerInstaller.h"
#include "game/core/player/managers/PlayerManager.h"
#include "game/features/mining/controllers/MiningEventsController.h"
#include "game/features/mining/controllers/MiningStateController.h"
#include "game/features/mining/controllers/MiningWindowController.h"
#include "game/features/mining/installers/MiningInstaller.h"
#include "game/features/mining/managers/MiningManager.h"
#include "game/features/mining/view/ResourcePanel.h"
#include "game/features/mining/windows/MiningWindow.h"
#include "platform/ads/ScriptedAdNetwork.h"
#include "platform/di/Container.h"
#include "platform/di/SignalBus.h"
#include "platform/ui/RichText.h"
#include "support/UIFixture.h"
#include "support/game/HomeWindowWorld.h"
#include "support/game/PlayerWorld.h"

namespace {

using HUD::Controllers::MiningStateController;
using HUD::Managers::MiningManager;
using Mining::Controllers::MiningEventsController;
using Mining::Controllers::MiningWindowController;
using Modules::Architecture::Managers::IPublishable;
using Modules::DI::BindInterfacesByParentAndSelfTo;
using Modules::Loop::IExecutable;
using Platform::DI::Container;
using namespace Player::Controllers;
using Player::Managers::PlayerManager;
using ::testing::Contains;
using ::testing::ElementsAre;

// Builds a root container around test services, installs the player and then the home screen into
// it, and starts it. Tests compare what the root resolves with what the two child containers hold,
// by address, so a second instance of a controller would be noticed.
class HomeCompositionTest : public Support::UITest {
protected:
    // The members are already constructed when this body runs, so their instances can be bound by
    // reference. Bindings have to be complete before Start.
    HomeCompositionTest() {
        root.Bind<Modules::Data::Managers::DataManager>().FromInstance(world.dataManager);
        root.Bind<Modules::Remote::Managers::RemoteManager>().FromInstance(*world.remote.remoteManager);
        root.Bind<Modules::Configurations::Managers::ConfigurationsManager>().FromInstance(
            world.currencies.configurationsManager);
        root.Bind<Modules::UI::Windows::WindowsManager>().FromInstance(windows.Manager());
        root.Bind<Modules::States::StatesManager>().AsSingle();
        root.Bind<Modules::Signals::SignalsManager>().FromInstance(signals);
        // Binds the manager under its interfaces as well as its own type, with a scripted network
        // in place of a real one, so no advert service is contacted.
        root.BindInterfacesAndSelfTo<Modules::Ads::AdsManager>()
            .WithArguments(
                std::make_shared<const Modules::Ads::AdsSettings>(true, false, Modules::Ads::ALL_AD_TYPES,
                                                                  Platform::AdLogLevel::None, "test-app-key"),
                std::shared_ptr<Platform::AdNetwork>(network), queue)
            .AsSingle();

        // The player goes in before the home screen. The order of run-once steps and hooks checked
        // below lists the player's controllers ahead of the home screen's.
        Container& player = Player::Installers::InstallPlayer(root);

        Container& home = Mining::Installers::InstallMining(root);

        // Bound after both installers but before Start, so installing must not need the factory
        // yet, while anything created at start-up can.
        root.Bind<Items::Currency::Factories::CurrencyFactory>().AsSingle();
        signals.DeclareSignal<Gameplay::ActivitySignal>();
        root.Start();
        // Set only once Start has returned, so Home and OfPlayer must not be used earlier in the
        // constructor.
        playerContainer = &player;
        homeContainer = &home;
    }

    // Resolves in the home container directly, which gives tests access to controllers without
    // going through the root.
    template <class T>
    T& Home() {
        return homeContainer->Resolve<T>();
    }
    template <class T>
    T& OfPlayer() {
        return playerContainer->Resolve<T>();
    }

    Support::Game::PlayerWorld world;
    Support::Game::HomeWindows windows{scene()};
    Platform::MainThreadQueue queue;
    std::shared_ptr<Platform::ScriptedAdNetwork> network = std::make_shared<Platform::ScriptedAdNetwork>();
    Platform::DI::SignalBus bus;
    Modules::Signals::SignalsManager signals{bus};
    // Declared after the world, windows, queue, network and signals it refers to, so it is
    // destroyed before them.
    Container root;
    // Non-owning pointers to the containers that the installers returned by reference.
    Container* playerContainer = nullptr;
    Container* homeContainer = nullptr;
};

TEST_F(HomeCompositionTest, TheFacadeInTheRootGivesTheWindowControllerAndNothingOfThePlayer) {
    auto& manager = root.Resolve<MiningManager>();
    // Same address from both containers: the root exposes the child's facade instead of making its
    // own.
    EXPECT_EQ(&manager, &Home<MiningManager>());

    MiningWindowController* windowController = nullptr;
    // The type of the pointer passed in selects the controller to look for, and the result tells
    // whether the facade has one.
    ASSERT_TRUE(manager.TryGetController(windowController));
    EXPECT_EQ(windowController, &Home<MiningWindowController>());
    ASSERT_NE(windowController->Window(), nullptr);
    // Start-up has already made the window, but it stays hidden until the state opens.
    EXPECT_FALSE(windowController->Window()->IsOpened());
    PlayerCurrencyController* wallet = nullptr;
    // The wallet exists in the player's container, yet this facade does not hand it out.
    EXPECT_FALSE(manager.TryGetController(wallet));
}

TEST_F(HomeCompositionTest, TheHomeStateIsKnownToTheStatesManagerByItsKey) {
    auto& states = root.Resolve<Modules::States::StatesManager>();
    // The states manager finds the state by this text, so renaming the key would break callers
    // that open the state by it.
    EXPECT_EQ(states.Find("MiningStateController"), &Home<MiningStateController>());
    EXPECT_THAT(root.ResolveAll<Modules::States::IStatable>(), ElementsAre(&Home<MiningStateController>()));
    // Other publishable objects may be bound as well, so this asks only for presence; the state
    // check above requires exactly one entry.
    EXPECT_THAT(root.ResolveAll<IPublishable>(), Contains(&Home<MiningWindowController>()));
}

// The order of each resolved list is the order in which start-up would walk it, so these lists are
// compared element by element. For disposal only the last place is fixed.
TEST_F(HomeCompositionTest, TheEventsControllerRunsOnceAfterTheNicknameAndHooksAfterTheLevel) {
    EXPECT_THAT(root.ResolveAll<IExecutable>(),
                ElementsAre(&OfPlayer<PlayerConfigController>(), &OfPlayer<PlayerCurrencyController>(),
                            &OfPlayer<PlayerNicknameController>(), &Home<MiningEventsController>()));
    EXPECT_THAT(root.ResolveAll<Platform::DI::IInitializable>(),
                ElementsAre(&OfPlayer<PlayerLevelController>(), &Home<MiningEventsController>()));
    EXPECT_EQ(root.ResolveAll<Platform::DI::IDisposable>().back(), &Home<MiningEventsController>());
}

TEST_F(HomeCompositionTest, StartedTheHomeStateOpensTheWindowPaintedFromTheWallet) {
    // Runs the run-once steps by hand in resolved order, so the player's steps come before the one
    // that paints the window.
    for (IExecutable* executable : root.ResolveAll<IExecutable>()) {
        executable->Execute();
    }
    root.Resolve<Modules::States::StatesManager>().Open(Modules::States::StateArguments(
        "MiningStateController", Modules::States::StateOptions::AddToStack, 0));

    Mining::Windows::MiningWindow& window = *Home<MiningWindowController>().Window();
    EXPECT_TRUE(window.IsOpened());
    // Energy of 5 out of 10 is written without decimals. The at call throws if the template yields
    // no resource panel, instead of reading past the end.
    EXPECT_EQ(window.ResourcePanels().at(0)->ResourceTextLabel()->text(), "5/10");
    EXPECT_EQ(window.LevelTextLabel()->text(), "0");
}

}  // namespace
