// The player feature bound as the game binds it: one child container with every role
// class, the facade exposed in the root, and the orders that start-up relies on.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/core/architecture/IPublishable.h"
#include "framework/core/di/DIExtensions.h"
#include "framework/core/loop/IExecutable.h"
#include "framework/core/loop/IUpdatable.h"
#include "framework/services/ads/AdsManager.h"
#include "game/core/common/keys/CommonKeys.h"
#include "game/core/player/controllers/PlayerConfigController.h"
#include "game/core/player/controllers/PlayerCurrencyController.h"
#include "game/core/player/controllers/PlayerDataController.h"
#include "game/core/player/controllers/PlayerLevelController.h"
#include "game/core/player/controllers/PlayerMiningController.h"
#include "game/core/player/controllers/PlayerNicknameController.h"
#include "game/core/player/controllers/PlayerRemoteController.h"
#include "game/core/player/installers/PlayerInstaller.h"
#include "game/core/player/managers/PlayerManager.h"
#include "platform/ads/ScriptedAdNetwork.h"
#include "platform/di/Container.h"
#include "platform/di/Hooks.h"
#include "support/game/PlayerWorld.h"

namespace {

using Modules::Architecture::Managers::IPublishable;
using Modules::Configurations::Managers::ConfigurationsManager;
using Modules::Data::Managers::DataManager;
using Modules::DI::BindInterfacesByParentAndSelfTo;
using Modules::Loop::IExecutable;
using Modules::Loop::IUpdatable;
using Modules::Remote::Managers::RemoteManager;
using Platform::DI::Container;
using namespace Player::Controllers;
using Player::Managers::PlayerManager;
using ::testing::ElementsAre;

// A publishing controller of another feature, bound in the root.
class OtherFeatureController : public IPublishable {
public:
    using Interfaces = Platform::DI::Types<IPublishable>;
};

// Builds the root container around a PlayerWorld, installs the player feature into it and starts
// it. Tests reach the feature both through the root, as other code would, and through the child
// container, to compare the instances.
class PlayerCompositionTest : public ::testing::Test {
protected:
    PlayerCompositionTest() {
        // The three managers stay owned by the world; the container is only given the existing
        // instances.
        root.Bind<DataManager>().FromInstance(world.dataManager);
        root.Bind<RemoteManager>().FromInstance(*world.remote.remoteManager);
        root.Bind<ConfigurationsManager>().FromInstance(world.currencies.configurationsManager);
        // Bound as IPublishable like a controller of the player feature, this one gives the facade
        // something foreign that it must leave out.
        root.BindInterfacesTo<OtherFeatureController>().AsSingle();
        root.BindInterfacesAndSelfTo<Modules::Ads::AdsManager>()
            .WithArguments(
                std::make_shared<const Modules::Ads::AdsSettings>(true, false, Modules::Ads::ALL_AD_TYPES,
                                                                  Platform::AdLogLevel::None, "test-app-key"),
                std::shared_ptr<Platform::AdNetwork>(network), queue)
            .AsSingle();

        Container& player = Player::Installers::InstallPlayer(root);

        // The factory is bound after the install but before Start, so InstallPlayer itself must
        // not need it.
        root.Bind<Items::Currency::Factories::CurrencyFactory>().AsSingle();
        root.Start();
        playerContainer = &player;
    }

    // The world, the queue and the network come before root, so they are destroyed after the
    // container that uses them.
    Support::Game::PlayerWorld world;
    Platform::MainThreadQueue queue;
    std::shared_ptr<Platform::ScriptedAdNetwork> network = std::make_shared<Platform::ScriptedAdNetwork>();
    Container root;
    Container* playerContainer = nullptr;
};

TEST_F(PlayerCompositionTest, TheFacadeGivesTheWalletTheLevelTheNicknameAndNothingOfOtherFeatures) {
    auto& manager = root.Resolve<PlayerManager>();

    PlayerCurrencyController* wallet = nullptr;
    ASSERT_TRUE(manager.TryGetController(wallet));
    // Comparing addresses shows that the facade hands out the container's single instance and has
    // not had a second one made.
    EXPECT_EQ(wallet, &playerContainer->Resolve<PlayerCurrencyController>());
    PlayerLevelController* level = nullptr;
    ASSERT_TRUE(manager.TryGetController(level));
    EXPECT_EQ(level, &playerContainer->Resolve<PlayerLevelController>());
    PlayerNicknameController* nickname = nullptr;
    ASSERT_TRUE(manager.TryGetController(nickname));
    EXPECT_EQ(nickname, &playerContainer->Resolve<PlayerNicknameController>());

    OtherFeatureController unrelated;
    // The pointer starts at a real object to show that a refused lookup resets it to null.
    OtherFeatureController* other = &unrelated;
    EXPECT_FALSE(manager.TryGetController(other));
    EXPECT_EQ(other, nullptr);
    PlayerDataController* data = nullptr;
    // Belonging to the player feature is not enough: the data controller lives in the child
    // container, yet the facade does not give it out.
    EXPECT_FALSE(manager.TryGetController(data));
}

TEST_F(PlayerCompositionTest, TheRunOnceObjectsAreTheConfigTheWalletThenTheNicknameAndRunInThatOrder) {
    // ElementsAre checks both order and count, so a further run-once object in the feature, or a
    // changed binding order, fails here.
    EXPECT_THAT(root.ResolveAll<IExecutable>(),
                ElementsAre(&playerContainer->Resolve<PlayerConfigController>(),
                            &playerContainer->Resolve<PlayerCurrencyController>(),
                            &playerContainer->Resolve<PlayerNicknameController>()));

    // The test runs the objects itself, in the resolved order. The wallet stays empty until its
    // Execute, so the counts below depend on this loop.
    for (IExecutable* executable : root.ResolveAll<IExecutable>()) {
        executable->Execute();
    }

    auto& manager = root.Resolve<PlayerManager>();
    PlayerCurrencyController* wallet = nullptr;
    PlayerNicknameController* nickname = nullptr;
    ASSERT_TRUE(manager.TryGetController(wallet));
    ASSERT_TRUE(manager.TryGetController(nickname));
    EXPECT_EQ(wallet->Currencies().size(), 2u);
    EXPECT_EQ(wallet->Resources().size(), 1u);
    EXPECT_EQ(nickname->Nickname(), "Newcomer");
}

TEST_F(PlayerCompositionTest, TheMiningControllerIsTheFeaturesOnlyUpdatableAndTheLevelItsInitialiseHook) {
    // The list is resolved from the root, so the match also shows that the child's binding is
    // visible there and that nothing else bound here is updatable.
    EXPECT_THAT(root.ResolveAll<IUpdatable>(),
                ElementsAre(&playerContainer->Resolve<PlayerMiningController>()));
    EXPECT_THAT(root.ResolveAll<Platform::DI::IInitializable>(),
                ElementsAre(&playerContainer->Resolve<PlayerLevelController>()));
}

TEST_F(PlayerCompositionTest, TheLevelControllerFollowsTheWalletFromTheInitialiseHooks) {
    auto& wallet = playerContainer->Resolve<PlayerCurrencyController>();
    auto& level = playerContainer->Resolve<PlayerLevelController>();
    // Start has already run the level controller's initialise hook, so it is listening by now.
    // Execute fills the wallet from the record and raises no event of its own.
    wallet.Execute();

    PlayerCurrencyController::CurrencyModelPtr experience;
    ASSERT_TRUE(wallet.TryAddCurrency(Common::Keys::CommonKeys::ExperienceKey, 100.0f, experience));

    // No update tick runs in between: the level has been raised and stored by the time
    // TryAddCurrency returns.
    EXPECT_EQ(level.Level(), 1);
    EXPECT_EQ(world.Stored().level, 1);
}

TEST_F(PlayerCompositionTest, DisposingTheContainerSavesThePlayerRecord) {
    // Building and starting the container saves nothing, so the single save counted below comes
    // from Dispose.
    EXPECT_EQ(world.Saves(), 0);

    root.Dispose();

    EXPECT_EQ(world.Saves(), 1);
    EXPECT_EQ(world.Stored().nickname, "Newcomer");
}

}  // namespace
