/*
 * Follows a boost from its configured data to the signal it raises: the factory wraps the data in
 * a model, the manager picks a controller by the model's class, and that controller fires a
 * BoostSignal with the data's amounts. The fixture shares one bus, one controller and one
 * subscription, so tests count firings in heard. The last two tests stand apart from it: one reads
 * and writes the tagged record, the other starts the feature in a container, where a listener
 * subscribes during initialisation.
 */
#include <gtest/gtest.h>
#include "game/core/modifications/ModificationsInstaller.h"

#include <memory>
#include <vector>

#include "framework/core/signals/SignalsManager.h"
#include "game/core/common/keys/CommonKeys.h"
#include "game/core/modifications/BoostModificationController.h"
#include "game/core/modifications/BoostModificationModel.h"
#include "game/core/modifications/BoostSignal.h"
#include "game/core/modifications/ModificationsFactory.h"
#include "game/core/modifications/ModificationsManager.h"
#include "platform/di/Container.h"
#include "platform/di/SignalBus.h"
#include "platform/serialization/EngineJsonWriter.h"
#include "platform/serialization/JsonReader.h"

namespace {

using Common::Keys::CommonKeys;
using Items::Currency::Data::CurrencyData;
using Modifications::Configs::BoostModificationData;
using Modifications::Configs::ModificationData;
using Modifications::Controllers::BoostModificationController;
using Modifications::Controllers::ModificationController;
using Modifications::Managers::ModificationsFactory;
using Modifications::Managers::ModificationsManager;
using Modifications::Models::BoostModificationModel;
using Modifications::Models::ModificationModel;
using Modifications::Signals::BoostSignal;
using Modules::Signals::SignalsManager;

// A boost model of a class of its own, which no controller names.
class StrongerBoostModel : public BoostModificationModel {
public:
    using BoostModificationModel::BoostModificationModel;
};

// Another kind of configured modification.
class OtherModificationData : public ModificationData {};

// A controller without a marker; it must never be chosen.
class UnmarkedController : public ModificationController {
public:
    // It returns false just as a manager without a match does, so the counter is what shows
    // whether it was called at all.
    bool TryApply(const ModificationModel&) override {
        ++applied;
        return false;
    }
    int applied = 0;
};

class BoostModificationsTest : public ::testing::Test {
protected:
    BoostModificationsTest() { boost.currencyData = {CurrencyData(CommonKeys::CoinKey, 2.0f)}; }

    Platform::DI::SignalBus bus;
    SignalsManager signals{bus};
    // Building the controller declares BoostSignal on the bus. Members are built in the order
    // written, so the declaration comes before the subscription held in token.
    BoostModificationController controller{signals};
    std::vector<BoostSignal> heard;
    // As a later member, the token is destroyed before heard, which its callback writes to.
    SignalsManager::Token token =
        signals.Subscribe<BoostSignal>([this](const BoostSignal& signal) { heard.push_back(signal); });
    BoostModificationData boost;
    ModificationsFactory factory;
};

TEST_F(BoostModificationsTest, TheFactoryMakesABoostModelThatRefersToItsData) {
    std::shared_ptr<ModificationModel> model;

    ASSERT_TRUE(factory.TryCreateModificationModel(&boost, model));

    const auto* boostModel = dynamic_cast<const BoostModificationModel*>(model.get());
    ASSERT_NE(boostModel, nullptr);
    // Addresses are compared because the model refers to the data and holds no copy, so the data
    // has to outlive the model.
    EXPECT_EQ(&boostModel->data, &boost);
}

TEST_F(BoostModificationsTest, TheFactoryMakesNoModelOfAnotherKindOrOfNoData) {
    const OtherModificationData other;
    // Starting with a real model shows that a refusal clears the out parameter and does not just
    // leave it alone.
    std::shared_ptr<ModificationModel> model = std::make_shared<BoostModificationModel>(boost);

    EXPECT_FALSE(factory.TryCreateModificationModel(&other, model));
    EXPECT_EQ(model, nullptr);
    EXPECT_FALSE(factory.TryCreateModificationModel(nullptr, model));
    EXPECT_EQ(model, nullptr);
}

TEST_F(BoostModificationsTest, ApplyingABoostFiresItsOwnAmountsOnceAndSucceeds) {
    ModificationsManager manager({&controller});
    const BoostModificationModel model(boost);

    EXPECT_TRUE(manager.TryApply(model));
    EXPECT_TRUE(manager.TryApply(model));

    ASSERT_EQ(heard.size(), 2u);
    for (const BoostSignal& signal : heard) {
        // Equal pointers mean that even a stored copy of the signal looks into the boost's own
        // vector. The amounts can be read only while that vector lives and is not reallocated.
        EXPECT_EQ(signal.currencyData.data(), boost.currencyData.data());
        EXPECT_EQ(signal.currencyData.size(), 1u);
    }
}

TEST_F(BoostModificationsTest, ABoostWithoutAmountsStillFiresAndSucceeds) {
    boost.currencyData.clear();

    // An empty list does not count as nothing to do: the signal still goes out, with no amounts in
    // it.
    EXPECT_TRUE(controller.TryApply(BoostModificationModel(boost)));

    ASSERT_EQ(heard.size(), 1u);
    EXPECT_TRUE(heard.front().currencyData.empty());
}

TEST_F(BoostModificationsTest, TheManagerMatchesTheModelsExactClassAndSkipsUnmarkedControllers) {
    UnmarkedController unmarked;
    // The unmarked controller comes first, so a manager that simply tried its controllers in turn
    // would call it.
    ModificationsManager manager({&unmarked, &controller});

    EXPECT_TRUE(manager.TryApply(BoostModificationModel(boost)));
    // This model is also a BoostModificationModel, so matching by dynamic_cast would accept it.
    // Matching is by exact class, and a derived model needs a controller of its own.
    EXPECT_FALSE(manager.TryApply(StrongerBoostModel(boost)));

    EXPECT_EQ(unmarked.applied, 0);
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(BoostModificationsTest, TheBoostControllerDeclaresTheSignalOnlyOnce) {
    // The fixture's controller has already declared the signal on this bus, so the constructor of
    // another one throws.
    EXPECT_THROW(BoostModificationController second(signals), Platform::DI::SignalAlreadyDeclared);
}

TEST(BoostModificationRecords, ABoostIsStoredUnderItsTypeTagWithItsAmounts) {
    struct Holder {
        // The pointer is to the base class, so the reader can learn the concrete type only from
        // the $type tag.
        std::unique_ptr<ModificationData> modification;
        static constexpr auto Fields() {
            return std::tuple{Platform::Serialization::Field{"modification", &Holder::modification}};
        }
    };
    const std::string golden =
        R"({"modification":{"$type":"BoostModificationData","currencyData":[{"key":{"id":0,"value":1},"value":3.0}]}})";

    const auto holder = Platform::Serialization::ParseJson<Holder>(golden);

    const auto* boost = dynamic_cast<const BoostModificationData*>(holder.modification.get());
    ASSERT_NE(boost, nullptr);
    EXPECT_EQ(boost->currencyData, (std::vector{CurrencyData(CommonKeys::ExperienceKey, 3.0f)}));
    // Writing the parsed holder must give back the same text, tag included.
    EXPECT_EQ(Platform::Serialization::WriteEngineJson(holder), golden);
}

// Subscribes to BoostSignal in its initialise hook.
class BoostListener : public Platform::DI::IInitializable {
public:
    using Interfaces = Platform::DI::Types<Platform::DI::IInitializable>;
    using Dependencies = Platform::DI::Types<SignalsManager&>;
    explicit BoostListener(SignalsManager& bus) : signals(bus) {}
    void Initialize() override {
        token = signals.Subscribe<BoostSignal>([this] { ++heard; });
    }
    SignalsManager& signals;
    SignalsManager::Token token;
    int heard = 0;
};

// The modifications feature as the container composes it: the controller bound under its
// base in a child, the manager exposed in the root and made when the container starts.
TEST(ModificationsComposition, TheBoostSignalIsDeclaredBeforeAnyInitialiseHookRuns) {
    Platform::DI::Container root;
    root.InstallSignalBus();
    root.Bind<SignalsManager>().AsSingle().Eager();
    // The listener is bound ahead of the feature, so binding order alone would not get the signal
    // declared before this subscription.
    root.BindInterfacesAndSelfTo<BoostListener>().AsSingle().Eager();
    Modifications::Installers::InstallModifications(root);

    root.Start();

    BoostModificationData boost;
    EXPECT_TRUE(root.Resolve<ModificationsManager>().TryApply(BoostModificationModel(boost)));
    // The subscription made in the hook received the signal, so the declaration and the listener
    // share one bus.
    EXPECT_EQ(root.Resolve<BoostListener>().heard, 1);
}

}  // namespace
