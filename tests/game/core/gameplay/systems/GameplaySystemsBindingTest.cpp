// The six gameplay systems bound the way the game binds them: each once in the gameplay
// child container, its interfaces rebound in the root, so that the root's lists hold them
// in binding order.

#include <gtest/gtest.h>
#include "game/core/gameplay/installers/GameplayInstaller.h"

#include <memory>
#include <vector>

#include "framework/core/di/DIExtensions.h"
#include "framework/core/loop/IUpdatable.h"
#include "game/core/gameplay/GameplayTest.h"
#include "game/core/gameplay/components/ActivityComponent.h"
#include "game/core/gameplay/components/IdentityConstants.h"
#include "game/core/gameplay/signals/ActivitySignal.h"
#include "game/core/gameplay/systems/ClickCurrencySystem.h"
#include "game/core/gameplay/systems/CurrencyPunchSystem.h"
#include "game/core/gameplay/systems/CurrencySoundsSystem.h"
#include "game/core/gameplay/systems/CurrencyVFXSystem.h"
#include "game/core/gameplay/systems/IdentityActivitySystem.h"
#include "game/core/gameplay/systems/ModificationCurrencySystem.h"
#include "game/core/modifications/BoostSignal.h"
#include "game/core/player/managers/PlayerManager.h"
#include "platform/di/Container.h"

namespace {

using namespace Gameplay;
using Modules::Signals::SignalsManager;
using Platform::DI::IDisposable;
using Platform::DI::IInitializable;

// Builds a root container with the services the systems need and lets the game's own installer add
// the gameplay child, so the tests see the real bindings and their order.
class GameplaySystemsBindingTest : public GameplayTesting::GameplayTest {
protected:
    GameplaySystemsBindingTest() {
        audioManager = MakeAudioManager();
        root.InstallSignalBus();
        root.Bind<SignalsManager>().AsSingle().Eager();
        // The container is handed existing objects here. Both managers are members declared before
        // `root`, so they outlive it on destruction.
        root.Bind<Modules::Audio::AudioManager>().FromInstance(*audioManager);
        root.Bind<Player::Managers::PlayerManager>().FromInstance(playerManager);

        gameplay = &Gameplay::Installers::InstallGameplay(root);

        // As at scene load: the objects exist, the boost signal is declared (by the boost
        // controller's constructor in the game), then the initialise hooks run.
        root.CreateEagerObjects();
        // Has to come before the initialise hooks: ModificationCurrencySystem subscribes to this
        // signal in Initialize and throws SignalNotDeclared if it is unknown. ActivitySignal needs
        // no such line, because IdentityActivitySystem's Initialize makes it available.
        root.Resolve<SignalsManager>().DeclareSignal<Modifications::Signals::BoostSignal>();
        root.RunInitializeHooks();
    }

    // Resolves from the child container and returns a pointer, which converts to the interface
    // pointers in the root's lists. The comparisons are by identity, so they hold only if the
    // child and the root hand out the same instance.
    template <class T>
    T* System() {
        return &gameplay->Resolve<T>();
    }

    std::unique_ptr<Modules::Audio::AudioManager> audioManager;
    Player::Managers::PlayerManager playerManager{{}};
    Platform::DI::Container root{"root"};
    Platform::DI::Container* gameplay = nullptr;
};

// Comparing whole vectors makes a missing, extra or swapped entry fail alike. ClickCurrencySystem
// stands ahead of the feedback systems, so a pass in list order lets them answer a payout in the
// same update. IdentityActivitySystem is listed for both initialising and disposing.
TEST_F(GameplaySystemsBindingTest, TheRootListsTheSystemsUnderTheirInterfacesInBindingOrder) {
    EXPECT_EQ(root.ResolveAll<Modules::Loop::IUpdatable>(),
              (std::vector<Modules::Loop::IUpdatable*>{
                  System<ClickCurrencySystem>(), System<CurrencyPunchSystem>(), System<CurrencyVFXSystem>(),
                  System<CurrencySoundsSystem>()}));
    EXPECT_EQ(root.ResolveAll<IInitializable>(),
              (std::vector<IInitializable*>{System<IdentityActivitySystem>(),
                                            System<ModificationCurrencySystem>()}));
    EXPECT_EQ(root.ResolveAll<IDisposable>(), (std::vector<IDisposable*>{System<IdentityActivitySystem>()}));
}

// Uses the shipped scene asset in place of inline JSON, so removing a component that a system
// needs from the asset shows up as a count of 0.
TEST_F(GameplaySystemsBindingTest, EverySystemTakesTheShippedCharacterAndTheSignalSystemsHearTheirSignals) {
    Platform::GameObject& character = SpawnAsset("scenes/character.json");
    Step();

    EXPECT_EQ(System<ClickCurrencySystem>()->archetypes().size(), 1u);
    EXPECT_EQ(System<CurrencyPunchSystem>()->archetypes().size(), 1u);
    EXPECT_EQ(System<CurrencyVFXSystem>()->archetypes().size(), 1u);
    EXPECT_EQ(System<IdentityActivitySystem>()->archetypes().size(), 1u);
    EXPECT_EQ(System<CurrencySoundsSystem>()->archetypes().size(), 1u);
    EXPECT_EQ(System<ModificationCurrencySystem>()->archetypes().size(), 1u);

    auto& signals = root.Resolve<SignalsManager>();
    // Fired through the root's manager, so a changed flag proves that the system in the child
    // container listens to the same one. For the boost signal the check is merely that delivery
    // does not throw.
    signals.Fire(ActivitySignal(std::string(IdentityConstants::POBBEL_ID), false));
    EXPECT_FALSE(Get<ActivityComponent>(character).IsActive());
    EXPECT_NO_THROW(signals.Fire(Modifications::Signals::BoostSignal{}));
}

}  // namespace
