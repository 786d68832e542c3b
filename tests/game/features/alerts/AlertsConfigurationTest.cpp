/*
 * Checks how the alerts configuration is read from JSON: the shipped file, partly filled entries
 * and broken ones. The shipped data goes through the asset loader and the configuration library,
 * while the other tests parse short texts with the same reading code. Alerts come back as pointers
 * to their base class, so a helper casts them to the expected class before their values are
 * compared.
 */
#include <gtest/gtest.h>

#include <string>

#include "AlertsWorld.h"
#include "game/features/alerts/controllers/ComingSoonAlertController.h"
#include "game/features/alerts/controllers/FlyingCurrencyAlertController.h"
#include "game/features/alerts/controllers/WarningAlertController.h"
#include "platform/serialization/SerializationError.h"

namespace {

using Alerts::Configs::AlertsConfigurationSO;
using Alerts::Controllers::ComingSoonAlertController;
using Alerts::Controllers::FlyingCurrencyAlertController;
using Alerts::Controllers::WarningAlertController;
using AlertsTesting::AlertsAssets;
using Modules::Common::Range;

// Throws when the alert has another class, which ends the test with a clear message. A plain
// static cast would go on and read the wrong object.
template <class T>
const T& As(const Alerts::Controllers::AlertController& alert) {
    const auto* concrete = dynamic_cast<const T*>(&alert);
    if (concrete == nullptr) {
        throw std::logic_error("the alert is of another class");
    }
    return *concrete;
}

TEST(AlertsConfiguration, TheShippedConfigurationIsInTheLibraryWithTheFlyingAlertFirst) {
    AlertsAssets assets;
    // Held in a variable for the whole test, because the configurations manager is built over the
    // library it points to.
    const auto library = assets.Library();
    Modules::Configurations::Managers::ConfigurationsManager configurations{*library};
    const AlertsConfigurationSO* configuration = nullptr;
    ASSERT_TRUE(configurations.TryGetConfiguration(configuration));

    const auto& alerts = configuration->AlertControllers();
    // Ends the test on a wrong count, because the entries are indexed below.
    ASSERT_EQ(alerts.size(), 3u);
    const auto& flying = As<FlyingCurrencyAlertController>(*alerts[0]);
    EXPECT_EQ(flying.Speed(), (Range{0.1f, 0.3f}));
    EXPECT_FALSE(flying.FlyingCurve().keys().empty());
    const auto& warning = As<WarningAlertController>(*alerts[1]);
    EXPECT_EQ(warning.Anchor(), (Platform::Vec4{0.5f, 0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(As<ComingSoonAlertController>(*alerts[2]).Text(), "Coming soon");
}

TEST(AlertsConfiguration, MissingValuesKeepTheirDefaultsAndClonesKeepTheValues) {
    const auto configuration = AlertsAssets::Configuration(R"({"AlertControllers": [
        {"$type": "FlyingCurrencyAlertController", "speed": {"max": 0.5}},
        {"$type": "WarningAlertController", "pivot": {"x": 1}}]})");
    const auto& flying = As<FlyingCurrencyAlertController>(*configuration->AlertControllers()[0]);
    // Defaults apply to each value and not to the whole object: the text gives only max, so min
    // stays at 0.1 while max becomes 0.5.
    EXPECT_EQ(flying.Speed(), (Range{0.1f, 0.5f}));
    EXPECT_EQ(flying.XMovementDeviation(), (Range{0.0f, 0.0f}));
    EXPECT_TRUE(flying.FlyingCurve().keys().empty());
    const auto& warning = As<WarningAlertController>(*configuration->AlertControllers()[1]);
    // The same holds for a vector: x is given as 1 and the absent y stays 0.
    EXPECT_EQ(warning.Pivot(), (Platform::Vec2{1.0f, 0.0f}));

    const auto copy = flying.Clone();
    EXPECT_EQ(As<FlyingCurrencyAlertController>(*copy).Speed(), flying.Speed());
    // A configuration without the list is valid and simply has no alerts.
    EXPECT_TRUE(AlertsAssets::Configuration("{}")->AlertControllers().empty());
}

TEST(AlertsConfiguration, BrokenEntriesAreReadErrorsNamingTheEntry) {
    struct Case {
        const char* json;
        const char* path;
    };
    // The path goes as deep as the fault. A list of the wrong kind is reported at the list, a null
    // entry or one with a missing or unknown type at its index, and a bad value at its field. In
    // the fourth case the first entry is good, so the index has to be 1.
    const Case cases[] = {
        {R"({"AlertControllers": {}})", "$.AlertControllers"},
        {R"({"AlertControllers": [null]})", "$.AlertControllers[0]"},
        {R"({"AlertControllers": [{"speed": {}}]})", "$.AlertControllers[0]"},
        {R"({"AlertControllers": [{"$type": "FlyingCurrencyAlertController"}, {"$type": "ShakeAlert"}]})",
         "$.AlertControllers[1]"},
        {R"({"AlertControllers": [{"$type": "WarningAlertController", "anchor": {"x": "left"}}]})",
         "$.AlertControllers[0].anchor.x"},
        {R"({"AlertControllers": [{"$type": "ComingSoonAlertController", "text": 3}]})",
         "$.AlertControllers[0].text"},
    };
    for (const Case& c : cases) {
        try {
            AlertsAssets::Configuration(c.json);
            // Records the failure without leaving the loop, so the remaining cases are still
            // tried. The text of the case is printed because all of them share this line.
            ADD_FAILURE() << "no error for " << c.json;
        } catch (const Platform::Serialization::ReadError& error) {
            EXPECT_EQ(error.Path(), c.path) << c.json << ": " << error.what();
        }
    }
}

}  // namespace
