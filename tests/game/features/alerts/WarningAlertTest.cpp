/*
 * Checks the warning that an unpaid tap brings up: its place on the overlay, that one is shown at
 * a time, and that it stays apart from the icons of paid gains. Paid and unpaid taps go through
 * the same FireCurrency call and differ in its model and success flag. A second fixture starts the
 * alerts without the needed templates, where a tap has to end in a logged error and no exception.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "AlertsWorld.h"
#include "game/core/common/keys/CommonKeys.h"
#include "game/features/common/views/CurrencyUIElement.h"
#include "game/features/common/views/DestroyAfterLifetime.h"
#include "game/features/common/views/WarningUIElement.h"
#include "platform/engine/GameObject.h"
#include "support/LogCapture.h"
#include "support/TemplateBuilder.h"

namespace {

using AlertsTesting::AlertsTest;
using Common::Keys::CommonKeys;
using Common::Views::CurrencyUIElement;
using Common::Views::WarningUIElement;
using Platform::Vec2;

class WarningAlertTest : public AlertsTest {
protected:
    void SetUp() override {
        AlertsTest::SetUp();
        Start();
    }

    void UnpaidTap() { FireCurrency(nullptr, false); }
    std::vector<WarningUIElement*> Warnings() { return Live<WarningUIElement>(); }
};

TEST_F(WarningAlertTest, AnUnpaidTapShowsAWarningOnTheOverlayPlacedByTheConfiguredValues) {
    UnpaidTap();

    const std::vector<WarningUIElement*> warnings = Warnings();
    ASSERT_EQ(warnings.size(), 1u);
    WarningUIElement& warning = *warnings.front();
    EXPECT_EQ(warning.transform().parent(), &overlayCanvas.transform());
    Platform::UI::RectTransform* rect = warning.RectTransform();
    ASSERT_NE(rect, nullptr);
    // Pivot and anchors at (0.5, 1) pin the warning's top middle to the top middle of the overlay,
    // so the offset of -40 hangs it 40 units below that edge.
    EXPECT_EQ(rect->pivot(), (Vec2{0.5f, 1.0f}));
    EXPECT_EQ(rect->anchorMin(), (Vec2{0.5f, 1.0f}));
    EXPECT_EQ(rect->anchorMax(), (Vec2{0.5f, 1.0f}));
    EXPECT_EQ(rect->anchoredPosition(), (Vec2{0.0f, -40.0f}));
}

TEST_F(WarningAlertTest, OneWarningAtATimeAndANewOneOnceTheLastHasRemovedItself) {
    UnpaidTap();
    UnpaidTap();
    ASSERT_EQ(Warnings().size(), 1u);
    // A handle, since the warning is destroyed during the test and a plain pointer could not be
    // asked whether it is still alive.
    const auto first = Warnings().front()->GetHandle<WarningUIElement>();

    // The shipped warning lives for its lifetime, then removes itself.
    const auto* lifetime = first->gameObject().GetComponent<Common::Views::DestroyAfterLifetime>();
    ASSERT_NE(lifetime, nullptr);
    ASSERT_GT(lifetime->Lifetime(), 0.0f);
    // For a lifetime of 2 seconds, this frame takes 1, with the warning still up, and the later
    // one takes 2 more, reaching 3 and so passing the end.
    Step(1, lifetime->Lifetime() * 0.5f);
    UnpaidTap();
    EXPECT_EQ(Warnings().size(), 1u) << "still shown: no second warning";
    Step(1, lifetime->Lifetime());
    EXPECT_FALSE(first.IsAlive());
    EXPECT_TRUE(Warnings().empty());

    UnpaidTap();
    ASSERT_EQ(Warnings().size(), 1u) << "a later unpaid tap warns again";
    EXPECT_NE(Warnings().front(), first.Get());
}

TEST_F(WarningAlertTest, APaidTapMakesNoWarningAndAnUnpaidOneNoIcons) {
    FireCurrency(Currency(CommonKeys::CoinKey, "coin"), true);
    FireResource(Resource(CommonKeys::EnergyKey, "energy"), true);
    EXPECT_TRUE(Warnings().empty());

    // Lets the icons of the paid gains finish and go, so that an icon found below could only come
    // from the unpaid tap.
    Step(60);
    UnpaidTap();
    EXPECT_EQ(Warnings().size(), 1u);
    EXPECT_TRUE(Live<CurrencyUIElement>().empty());
}

// The alerts over element settings that lack the warning's and the icon's templates.
class MissingElementTemplatesTest : public AlertsTest {
protected:
    void SetUp() override {
        AlertsTest::SetUp();
        Start(AlertsTesting::AlertsAssets::Configuration(AlertsTesting::kTestAlerts),
              std::make_shared<Modules::UI::Elements::ElementsSettings>(
                  std::vector<Platform::ObjectTemplate>{Support::MakeTemplate("Empty")}));
    }
};

TEST_F(MissingElementTemplatesTest, AnAlertWithoutItsTemplateLogsAnErrorAndTheTapGoesOn) {
    // Has to exist before the taps, whose errors it collects. The first tap needs the warning's
    // template and the second the icon's, so both names must turn up.
    Testing::LogCapture log;
    EXPECT_NO_THROW(FireCurrency(nullptr, false));
    EXPECT_NO_THROW(FireCurrency(Currency(CommonKeys::CoinKey, "coin"), true));

    EXPECT_TRUE(log.AnyContains("WarningUIElement"));
    EXPECT_TRUE(log.AnyContains("CurrencyUIElement"));
    EXPECT_TRUE(Live<WarningUIElement>().empty());
}

}  // namespace
