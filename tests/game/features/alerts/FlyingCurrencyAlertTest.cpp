/*
 * Fires currency and resource gains at running alerts and checks the icons that fly from the tap
 * point to the matching panel. The fixture starts the alerts from the JSON that Alerts() returns,
 * so a derived fixture changes the configuration by overriding that method. Time then moves in two
 * ways: RunTweens advances the flights alone, while Step runs whole frames, at whose end destroyed
 * objects go. Pointers taken from Icons() can be read after a flight has ended only as long as no
 * Step has followed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "AlertsWorld.h"
#include "game/core/common/keys/CommonKeys.h"
#include "game/features/common/views/CurrencyUIElement.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Transform.h"

namespace {

using AlertsTesting::AlertsTest;
using Common::Keys::CommonKeys;
using Common::Views::CurrencyUIElement;
using Platform::Vec3;

// The bent flight configuration further down repeats this number as both ends of its speed range,
// so the two have to change together.
constexpr float kFlight = 0.2f;  // the test alerts' flight time

// Compares x and y and leaves z out. The checks are EXPECTs, so a loop over icons goes on after a
// miss, and `what` tells which caller failed.
void ExpectNear(Vec3 actual, Vec3 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

class FlyingCurrencyAlertTest : public AlertsTest {
protected:
    // Alerts() is virtual and is called from here rather than from a constructor, where the
    // override of a derived fixture would not be reached yet.
    void SetUp() override {
        AlertsTest::SetUp();
        Start(Alerts());
    }
    // An override hands back a view, so its text must outlive the call, as a string literal does.
    virtual std::string_view Alerts() const { return AlertsTesting::kTestAlerts; }

    // Runs the tweens by `seconds` outside a frame, so that what they destroy
    // is still there (until the next frame ends) to be looked at.
    void RunTweens(float seconds) { tweens.Update(seconds, seconds); }

    std::vector<CurrencyUIElement*> Icons() { return Live<CurrencyUIElement>(); }

    // The tap's pixel is taken as a world position unchanged, with z at 0.
    const Vec3 tapPoint{kTapPixel.x, kTapPixel.y, 0.0f};
};

TEST_F(FlyingCurrencyAlertTest, ACurrencyGainSendsFiveIconsOfItsPictureFromTheTapPointToItsPanel) {
    FireCurrency(Currency(CommonKeys::CoinKey, "coin"), true);

    const std::vector<CurrencyUIElement*> icons = Icons();
    ASSERT_EQ(icons.size(), 5u);
    for (CurrencyUIElement* icon : icons) {
        ASSERT_NE(icon->Renderer(), nullptr);
        EXPECT_EQ(icon->Renderer()->sprite(), "coin");
        EXPECT_EQ(icon->transform().parent(), &Window().transform()) << "the icons fly over the home window";
        ExpectNear(icon->transform().position(), tapPoint, "every icon starts at the tap point");
    }

    // A full flight in one update: the icons have arrived and are marked for destruction, but
    // still exist, so the pointers taken above can be read until the Step below.
    RunTweens(kFlight);
    const Vec3 panel = CurrencyPanel(CommonKeys::CoinKey).position();
    for (CurrencyUIElement* icon : icons) {
        ExpectNear(icon->transform().position(), panel, "the flight ends on the panel");
        EXPECT_TRUE(icon->gameObject().IsDestroying()) << "an icon is destroyed on arrival";
    }
    Step();
    EXPECT_TRUE(Icons().empty());
    EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(FlyingCurrencyAlertTest, ATapGrantingCoinsAndExperienceSendsFiveIconsToEachPanelWithItsOwnPicture) {
    FireCurrency(Currency(CommonKeys::CoinKey, "coin"), true);
    FireCurrency(Currency(CommonKeys::ExperienceKey, "experience"), true);
    const std::vector<CurrencyUIElement*> icons = Icons();
    ASSERT_EQ(icons.size(), 10u);

    RunTweens(kFlight);
    const Vec3 coins = CurrencyPanel(CommonKeys::CoinKey).position();
    const Vec3 experience = CurrencyPanel(CommonKeys::ExperienceKey).position();
    // Guards the test itself: were both panels in one place, the position checks could not tell a
    // coin at the wrong panel.
    ASSERT_NE(coins.y, experience.y);
    // Icons are told apart by picture, so their order in the list does not matter. The counts are
    // needed because ten coins at the coin panel would pass the loop by themselves.
    int toCoins = 0;
    int toExperience = 0;
    for (CurrencyUIElement* icon : icons) {
        const Vec3 at = icon->transform().position();
        const std::string& picture = icon->Renderer()->sprite();
        if (picture == "coin") {
            ExpectNear(at, coins, "a coin flies to the coin panel");
            ++toCoins;
        } else {
            EXPECT_EQ(picture, "experience");
            ExpectNear(at, experience, "experience flies to its own panel");
            ++toExperience;
        }
    }
    EXPECT_EQ(toCoins, 5);
    EXPECT_EQ(toExperience, 5);
}

TEST_F(FlyingCurrencyAlertTest, AResourceGainSendsFiveIconsToTheResourcePanel) {
    FireResource(Resource(CommonKeys::EnergyKey, "energy"), true);
    const std::vector<CurrencyUIElement*> icons = Icons();
    ASSERT_EQ(icons.size(), 5u);

    RunTweens(kFlight);
    for (CurrencyUIElement* icon : icons) {
        EXPECT_EQ(icon->Renderer()->sprite(), "energy");
        ExpectNear(icon->transform().position(), ResourcePanel(CommonKeys::EnergyKey).position(),
                   "energy panel");
    }
}

TEST_F(FlyingCurrencyAlertTest, SignalsThatCarryNothingToShowMakeNoIcons) {
    struct Case {
        const char* name;
        std::function<void()> fire;
    };
    // The cases share one running world, so an icon left behind by one would fail the cases after
    // it too.
    const Case cases[] = {
        {"an unpaid tap", [this] { FireCurrency(nullptr, false); }},
        {"a failed gain that carries a model",
         [this] { FireCurrency(Currency(CommonKeys::CoinKey, "coin"), false); }},
        {"a success without a model", [this] { FireCurrency(nullptr, true); }},
        {"a resource success without a model", [this] { FireResource(nullptr, true); }},
        {"a currency without a panel",
         [this] {
             // Model and picture are present and the gain succeeds, which leaves the absent panel
             // as the reason for no icon. The next case uses the coin key, which has a currency
             // panel, to show that a resource is not sent there.
             FireCurrency(Currency({0, 42}, "gem"), true);
         }},
        {"a resource without a panel", [this] { FireResource(Resource(CommonKeys::CoinKey, "coin"), true); }},
    };
    for (const Case& c : cases) {
        EXPECT_NO_THROW(c.fire()) << c.name;
        EXPECT_TRUE(Icons().empty()) << c.name;
    }
}

TEST_F(FlyingCurrencyAlertTest, AnIconFollowsAPanelThatMovesDuringTheFlight) {
    FireCurrency(Currency(CommonKeys::CoinKey, "coin"), true);
    RunTweens(kFlight / 2.0f);

    Platform::Transform& panel = CurrencyPanel(CommonKeys::CoinKey);
    // The move changes both axes, so a target position remembered from the start of the flight
    // would miss on x and on y.
    panel.SetPosition(panel.position() + Vec3{-120.0f, 80.0f, 0.0f});
    const Vec3 moved = panel.position();
    const std::vector<CurrencyUIElement*> icons = Icons();
    ASSERT_EQ(icons.size(), 5u);
    // 0.1 seconds are already flown, so this runs to 0.3, past the end at 0.2: the icons must stop
    // on the panel and not overshoot.
    RunTweens(kFlight);

    for (CurrencyUIElement* icon : icons) {
        ExpectNear(icon->transform().position(), moved, "the icon ends where the panel is now");
    }
}

TEST_F(FlyingCurrencyAlertTest, AFlightWhosePanelIsGoneEndsWithoutTouchingItAndRemovesTheIcon) {
    FireCurrency(Currency(CommonKeys::CoinKey, "coin"), true);
    RunTweens(kFlight / 4.0f);
    Platform::GameObject& panel = CurrencyPanel(CommonKeys::CoinKey).gameObject();
    // The panel is destroyed 0.05 seconds into the flight. It lasts until the first frame ends, so
    // the second frame is the one in which a flight meets a missing target.
    scene().Destroy(panel);
    ASSERT_NO_THROW(Step(2));  // the panel is gone at the end of the first of these frames

    EXPECT_TRUE(Icons().empty()) << "the icons are removed before their flight's end";
    EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(FlyingCurrencyAlertTest, AnIconsFlightEndsWithTheIcon) {
    FireCurrency(Currency(CommonKeys::CoinKey, "coin"), true);
    // One tween for each icon. Without this count, the zero at the end would also hold if no
    // flight had ever started.
    ASSERT_EQ(tweens.activeCount(), 5u);

    // The icons go with the window they fly over, early in their flight.
    scene().Destroy(Window().gameObject());
    Step(2);
    EXPECT_EQ(tweens.activeCount(), 0u) << "the flights end with their icons, not at their own end";
}

// Flights of 0.2 seconds whose bend is 30 units all the way.
class BentFlightTest : public FlyingCurrencyAlertTest {
protected:
    // Each range has equal ends, so whatever is picked from it is known and the path can be
    // computed. The curve is 1 at both times, which keeps the bend at its full 30 instead of
    // letting it fade.
    std::string_view Alerts() const override {
        return R"({"AlertControllers": [{"$type": "FlyingCurrencyAlertController",
            "speed": {"min": 0.2, "max": 0.2}, "xMovementDeviation": {"min": 30, "max": 30},
            "flyingCurve": [{"time": 0, "value": 1}, {"time": 1, "value": 1}]}]})";
    }
};

TEST_F(BentFlightTest, TheDeviationBendsThePathTowardsNegativeXByTheCurve) {
    FireCurrency(Currency(CommonKeys::CoinKey, "coin"), true);
    RunTweens(kFlight / 2.0f);

    const Vec3 panel = CurrencyPanel(CommonKeys::CoinKey).position();
    // The progress below divides by this difference.
    ASSERT_NE(panel.y, tapPoint.y);
    for (CurrencyUIElement* icon : Icons()) {
        const Vec3 at = icon->transform().position();
        // How far along the straight line the icon has come, read from y, which the bend leaves alone.
        const float progress = (at.y - tapPoint.y) / (panel.y - tapPoint.y);
        ASSERT_GT(progress, 0.0f);
        ASSERT_LT(progress, 1.0f);
        // With the tap at x 100, the panel at x 300 and progress 0.5, the straight line gives 200
        // and the bend 170. Progress comes from the icon's own y, so the check does not depend on
        // how the flight is eased.
        EXPECT_NEAR(at.x, tapPoint.x + (panel.x - tapPoint.x) * progress - 30.0f, 1e-2f);
    }
}

}  // namespace
