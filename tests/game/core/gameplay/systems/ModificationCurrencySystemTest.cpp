/*
 * Checks how ModificationCurrencySystem listens for boosts and what a boost does to a character's
 * currency component. The boost controller has to be constructed first, since that declares
 * BoostSignal. Initialize then subscribes the system, and TryApply on the controller sends a boost
 * through the shared signals manager. The tests look at the component's amounts and at the number
 * of subscribers on the bus.
 */
#include "game/core/gameplay/systems/ModificationCurrencySystem.h"

#include <gtest/gtest.h>

#include <vector>

#include "framework/core/systems/System.h"
#include "game/core/gameplay/GameplayTest.h"
#include "game/core/gameplay/components/CurrencyComponent.h"
#include "game/core/modifications/BoostModificationController.h"
#include "game/core/modifications/BoostModificationModel.h"
#include "platform/di/Errors.h"

namespace {

using namespace Gameplay;
using Items::Currency::Data::CurrencyData;
using Items::Currency::Data::ResourceData;
using Modifications::Signals::BoostSignal;
using Modules::Systems::MakeSystem;

class ModificationCurrencySystemTest : public GameplayTesting::GameplayTest {};

// No controller is constructed here, so BoostSignal is undeclared. Unlike IdentityActivitySystem,
// this system does not declare the signal it listens to.
TEST_F(ModificationCurrencySystemTest, SubscribingBeforeTheBoostSignalIsDeclaredIsASetUpError) {
    auto system = MakeSystem<ModificationCurrencySystem>(signalsManager);
    EXPECT_THROW(system->Initialize(), Platform::DI::SignalNotDeclared);
}

TEST_F(ModificationCurrencySystemTest, ABoostLeavesEveryTapCostAndGainAsTheEditorSetIt) {
    // Constructed before Initialize because it declares the signal. Being the earlier local, it
    // also outlives the system.
    Modifications::Controllers::BoostModificationController boosts(signalsManager);
    auto system = MakeSystem<ModificationCurrencySystem>(signalsManager);
    system->Initialize();
    auto& character = Spawn(R"({"components": [{"type": "IdentityComponent"}, {"type": "CurrencyComponent",
        "shouldAddCurrency": true, "currenciesToAdd": [{"key": {"id": 0, "value": 0}, "value": 1}],
        "resourcesToRemove": [{"key": {"id": 1, "value": 0}, "amount": {"value": 1, "max": 0}}]},
        {"type": "Entity"}]})");
    Step();
    ASSERT_EQ(system->archetypes().size(), 1u);

    Modifications::Configs::BoostModificationData boost;
    // Uses the same key as the component's gain but an amount of 10 against 1, so any mixing of
    // the two would change the compared value.
    boost.currencyData = {CurrencyData({0, 0}, 10.0f)};
    EXPECT_TRUE(boosts.TryApply(Modifications::Models::BoostModificationModel(boost)));
    // Applied a second time to catch an effect that builds up over several boosts.
    EXPECT_TRUE(boosts.TryApply(Modifications::Models::BoostModificationModel(boost)));

    const auto& currency = Get<CurrencyComponent>(character);
    // The lists are copied into vectors so that they can be compared as a whole, including their
    // length.
    EXPECT_EQ(std::vector<CurrencyData>(currency.currenciesToAdd().begin(), currency.currenciesToAdd().end()),
              std::vector<CurrencyData>{CurrencyData({0, 0}, 1.0f)});
    EXPECT_EQ(
        std::vector<ResourceData>(currency.resourcesToRemove().begin(), currency.resourcesToRemove().end()),
        std::vector<ResourceData>{ResourceData({1, 0}, {1.0f, 0.0f})});
    // A boost must not look like a payout, because this trigger is what starts the punch, effect
    // and sound.
    EXPECT_FALSE(static_cast<bool>(currency.CurrencyAdded()));
    // The subscription outlives every boost.
    EXPECT_EQ(signalBus.SubscriberCount<BoostSignal>(), 1u);
}

TEST_F(ModificationCurrencySystemTest, DestroyingTheSystemEndsItsSubscriptionSoALaterBoostReachesNothing) {
    Modifications::Controllers::BoostModificationController boosts(signalsManager);
    auto system = MakeSystem<ModificationCurrencySystem>(signalsManager);
    system->Initialize();
    ASSERT_EQ(signalBus.SubscriberCount<BoostSignal>(), 1u);

    // Destroys the system with no explicit clean-up call before it, so its destruction alone has
    // to remove the subscription.
    system.reset();

    EXPECT_EQ(signalBus.SubscriberCount<BoostSignal>(), 0u);
    // The bus would otherwise call the destroyed system here.
    const Modifications::Configs::BoostModificationData boost;
    // TryApply succeeds even with nobody subscribed, so its result says nothing about whether a
    // boost was received.
    EXPECT_TRUE(boosts.TryApply(Modifications::Models::BoostModificationModel(boost)));
}

}  // namespace
