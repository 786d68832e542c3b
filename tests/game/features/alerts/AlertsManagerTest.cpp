/*
 * Runs the real AlertsManager inside the container of the shared alerts fixture and checks its
 * life from start to disposal. It works on copies of the configured alerts, which subscribe to the
 * tap signals when they are initialised and drop out again on dispose. The other tests cover a
 * library without an alerts configuration, which is logged and survived, and a wrong order of
 * alerts, which stops the start.
 */
#include <gtest/gtest.h>

#include <typeinfo>
#include <vector>

#include "AlertsWorld.h"
#include "game/features/alerts/controllers/ComingSoonAlertController.h"
#include "game/features/alerts/controllers/FlyingCurrencyAlertController.h"
#include "game/features/alerts/controllers/WarningAlertController.h"
#include "game/features/common/views/WarningUIElement.h"
#include "support/LogCapture.h"

namespace {

using Alerts::Controllers::ComingSoonAlertController;
using Alerts::Controllers::FlyingCurrencyAlertController;
using Alerts::Controllers::WarningAlertController;
using AlertsTesting::AlertsTest;

// Counts the tap signals' subscribers in its dispose hook, which runs after the
// alerts manager's (hooks run in binding order).
class SubscribersAtDispose : public Platform::DI::IDisposable {
public:
    using Interfaces = Platform::DI::Types<Platform::DI::IDisposable>;
    using Dependencies = Platform::DI::Types<Platform::DI::SignalBus&, std::size_t&>;

    // The count is a reference to a variable of the test, so the result can still be read after
    // the container has disposed this object. That variable has to outlive the container's
    // disposal.
    SubscribersAtDispose(Platform::DI::SignalBus& bus, std::size_t& count) : bus_(bus), count_(count) {}
    void Dispose() override {
        count_ = bus_.SubscriberCount<Gameplay::CurrencySignal>() +
                 bus_.SubscriberCount<Gameplay::ResourceSignal>();
    }

private:
    Platform::DI::SignalBus& bus_;
    std::size_t& count_;
};

class AlertsManagerTest : public AlertsTest {};

TEST_F(AlertsManagerTest, RunsCopiesOfTheShippedAlertsInTheirConfiguredOrder) {
    // Starts at a value that cannot be the right answer, so the final check for 0 also proves that
    // the dispose hook ran.
    std::size_t subscribersAtDispose = 99;
    // Has to be set before Start, which calls it right after binding the alerts manager.
    bindAfterAlerts = [&](Platform::DI::Container& container) {
        container.BindInterfacesTo<SubscribersAtDispose>()
            .WithArguments(subscribersAtDispose)
            .AsSingle()
            .Eager();
    };
    Start(assets.ShippedAlerts());
    const Alerts::Managers::AlertsManager& manager = Manager();

    ASSERT_NE(manager.Config(), nullptr);
    const auto& alerts = manager.Alerts();
    ASSERT_EQ(alerts.size(), 3u);
    // typeid compares the exact class, so a copy cut down to its base class would be noticed.
    EXPECT_EQ(typeid(*alerts[0]), typeid(FlyingCurrencyAlertController));
    EXPECT_EQ(typeid(*alerts[1]), typeid(WarningAlertController));
    EXPECT_EQ(typeid(*alerts[2]), typeid(ComingSoonAlertController));
    for (std::size_t i = 0; i < alerts.size(); ++i) {
        EXPECT_NE(alerts[i].get(), manager.Config()->AlertControllers()[i].get())
            << "the configuration asset itself is never changed";
    }

    // Initialised: the flying alert declared both signals, and both alerts listen.
    EXPECT_EQ(Bus().SubscriberCount<CurrencySignal>(), 2u);
    EXPECT_EQ(Bus().SubscriberCount<ResourceSignal>(), 1u);
    // Disposed here and not left to TearDown, because the count must be checked while the test is
    // still running.
    root->Dispose();
    EXPECT_EQ(subscribersAtDispose, 0u) << "disposed, the alerts listen no more";
}

TEST_F(AlertsManagerTest, WithoutAnAlertsConfigurationItLogsAnErrorAndTheTapsStillSignal) {
    // Created before Start, since the error is logged while the container starts.
    Testing::LogCapture log;
    // The empty pointer is given its type because Start also takes JSON text, and a bare nullptr
    // could convert to either parameter.
    ASSERT_NO_THROW(Start(std::shared_ptr<const Platform::Asset>{}));

    EXPECT_EQ(Manager().Config(), nullptr);
    EXPECT_TRUE(Manager().Alerts().empty());
    EXPECT_TRUE(log.AnyContains("AlertsConfigurationSO")) << "the error names what is missing";
    EXPECT_FALSE(log.AtLeast(Platform::LogLevel::Error).empty());

    // One unpaid tap without a model, one paid currency and one paid resource: firing must work
    // although no alert listens.
    EXPECT_NO_THROW(FireCurrency(nullptr, false));
    EXPECT_NO_THROW(FireCurrency(Currency({0, 0}, "coin"), true));
    EXPECT_NO_THROW(FireResource(Resource({1, 0}, "energy"), true));
    // The unpaid signal above would normally bring up a warning, but there is no alert to show it.
    EXPECT_TRUE(Live<Common::Views::WarningUIElement>().empty());
    EXPECT_NO_THROW(root->Dispose());
}

// Alerts are initialised in list order and the flying alert is the one that declares the signals.
// Listed first, the warning alert subscribes to a signal not yet declared, and that error leaves
// Start.
TEST_F(AlertsManagerTest, AWarningListedBeforeTheFlyingAlertIsASetUpErrorOfTheSignals) {
    EXPECT_THROW(Start(R"({"AlertControllers": [{"$type": "WarningAlertController"},
                                                {"$type": "FlyingCurrencyAlertController"}]})"),
                 Platform::DI::SignalError);
}

}  // namespace
