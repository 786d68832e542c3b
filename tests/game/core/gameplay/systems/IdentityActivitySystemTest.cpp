/*
 * Checks how an activity signal switches game objects on and off. Initialize makes the signal
 * available and starts the listening, Fire sends it through the shared signals manager, and the
 * system sets the active state of each entity it has collected. Entities are collected when they
 * carry both an identity and an activity component, and Step has to run after a spawn before they
 * count. Dispose ends the switching.
 */
#include "game/core/gameplay/systems/IdentityActivitySystem.h"

#include <gtest/gtest.h>

#include <memory>

#include "framework/core/systems/System.h"
#include "game/core/gameplay/GameplayTest.h"
#include "game/core/gameplay/components/IdentityConstants.h"
#include "platform/di/Errors.h"

namespace {

using namespace Gameplay;
using Modules::Systems::MakeSystem;

constexpr const char* kCharacter = R"({"name": "Pobbel", "components": [
    {"type": "IdentityComponent"}, {"type": "ActivityComponent"}, {"type": "Entity", "key": "pobbel"}]})";
// Carries an ID of its own, to show that entities with different identities react to the same
// signal.
constexpr const char* kRock = R"({"name": "Rock", "components": [
    {"type": "IdentityComponent", "ID": "rock"}, {"type": "ActivityComponent"}, {"type": "Entity"}]})";
// Lacks the identity component, so the system does not collect it and signals leave it active.
constexpr const char* kWithoutIdentity = R"({"name": "Cloud", "components": [
    {"type": "ActivityComponent"}, {"type": "Entity"}]})";

class IdentityActivitySystemTest : public GameplayTesting::GameplayTest {
protected:
    // The id travels with the signal but does not select a target, so most tests leave it at the
    // default.
    void Fire(bool isActive, std::string id = std::string(IdentityConstants::POBBEL_ID)) {
        signalsManager.Fire(ActivitySignal(std::move(id), isActive));
    }
};

TEST_F(IdentityActivitySystemTest, TheSignalCanBeFiredOnlyOnceTheSystemHasInitialised) {
    auto system = MakeSystem<IdentityActivitySystem>(signalsManager);
    // Firing before Initialize throws, so a sender has to wait until the system has been
    // initialised.
    EXPECT_THROW(Fire(true), Platform::DI::SignalNotDeclared);
    system->Initialize();
    EXPECT_NO_THROW(Fire(true));
}

TEST_F(IdentityActivitySystemTest, EveryEntityWithBothComponentsFollowsEverySignalWhateverItsIdentity) {
    auto system = MakeSystem<IdentityActivitySystem>(signalsManager);
    system->Initialize();
    auto& character = Spawn(kCharacter);
    auto& rock = Spawn(kRock);
    auto& cloud = Spawn(kWithoutIdentity);
    Step();

    // This id belongs to none of the spawned entities, yet both collected ones switch off.
    Fire(false, "someone else");
    EXPECT_FALSE(character.activeSelf());
    EXPECT_FALSE(rock.activeSelf());
    EXPECT_TRUE(cloud.activeSelf());

    Fire(true);
    EXPECT_TRUE(character.activeSelf());
    EXPECT_TRUE(rock.activeSelf());
}

TEST_F(IdentityActivitySystemTest, AnEntityRegisteredBeforeTheSystemExistsFollowsTheSignalToo) {
    auto& character = Spawn(kCharacter);
    Step();
    auto system = MakeSystem<IdentityActivitySystem>(signalsManager);
    system->Initialize();
    // No frame runs after the system is made, so it must have picked up the already registered
    // entity on its own.
    ASSERT_EQ(system->archetypes().size(), 1u);
    Fire(false);
    EXPECT_FALSE(character.activeSelf());
}

TEST_F(IdentityActivitySystemTest, ActivityIsTheObjectsOwnFlagNotItsParents) {
    auto& parent = scene().CreateObject("Screen");
    auto& character = Spawn(kCharacter);
    character.transform().SetParent(&parent.transform());
    auto system = MakeSystem<IdentityActivitySystem>(signalsManager);
    system->Initialize();
    Step();
    // Switching off the parent leaves the child's own flag at true. An IsActive that looked at the
    // whole hierarchy would already return false at the next check, and the signal's effect could
    // not be told apart.
    parent.SetActive(false);
    EXPECT_TRUE(Get<ActivityComponent>(character).IsActive());
    Fire(false);
    EXPECT_FALSE(Get<ActivityComponent>(character).IsActive());
}

TEST_F(IdentityActivitySystemTest, AfterDisposeTheSignalNoLongerSwitchesEntities) {
    auto system = MakeSystem<IdentityActivitySystem>(signalsManager);
    system->Initialize();
    auto& character = Spawn(kCharacter);
    Step();
    // The signal stays declared after Dispose: the Fire that follows does not throw, it just no
    // longer reaches the entity.
    system->Dispose();
    Fire(false);
    EXPECT_TRUE(character.activeSelf());
}

TEST_F(IdentityActivitySystemTest, ADestroyedEntityIsNoLongerSwitched) {
    auto system = MakeSystem<IdentityActivitySystem>(signalsManager);
    system->Initialize();
    auto& character = Spawn(kCharacter);
    Step();
    scene().Destroy(character);
    // Gives the destruction a frame to take effect, after which the system has dropped the entity
    // and a signal finds nothing to switch.
    Step();
    EXPECT_TRUE(system->archetypes().empty());
    EXPECT_NO_THROW(Fire(false));
}

}  // namespace
