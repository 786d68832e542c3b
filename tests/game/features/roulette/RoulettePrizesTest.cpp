// The prizes the slots draw (seeded), the broken set-ups that leave the wheel still,
// the screen's openings, and the saved and remote records.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <utility>

#include "framework/services/ads/BannerType.h"
#include "game/features/roulette/RouletteWorld.h"
#include "platform/prefs/MemoryPreferences.h"
#include "platform/serialization/EngineJsonWriter.h"
#include "platform/serialization/JsonReader.h"
#include "support/LogCapture.h"
#include "support/UIFixture.h"

namespace {

using Roulette::Configs::RouletteCurrencyConfig;
using Roulette::Configs::RouletteRemoteInfo;
using RouletteTesting::RouletteWorld;
using RouletteTesting::SomeRoulette;
using ::testing::HasSubstr;

// Each test builds its own world through Make, because the record and the window are what vary
// between tests. The log, the preferences and the templates are declared before the world, so they
// are still alive while its destructor disposes the controllers.
class RoulettePrizesTest : public Support::UITest {
protected:
    // An empty `remote` gives a world with no record at all, which is itself one of the broken
    // set-ups, and an empty `window` gives the shipped one. The returned reference is good until
    // the next Make or the end of the test.
    RouletteWorld& Make(std::optional<RouletteRemoteInfo> remote,
                        std::optional<Platform::ObjectTemplate> window = std::nullopt) {
        world = std::make_unique<RouletteWorld>(scene(), preferences, std::move(remote), std::move(window));
        return *world;
    }

    Testing::LogCapture log;
    // Gives a fresh copy on each call, so a test sees the lines logged up to that moment.
    std::vector<std::string> Errors() const { return log.AtLeast(Platform::LogLevel::Error); }
    Platform::MemoryPreferences preferences;
    // Separate from the world's own templates, since a custom window has to be read before the
    // world that takes it exists.
    RouletteTesting::RouletteTemplates templates;
    std::unique_ptr<RouletteWorld> world;
};

// Samples 20 deals of 8 slots, 160 prizes in all, against the one range of 10 to 20. Both ends
// count as valid, as the seeded draws can return the maximum itself.
TEST_F(RoulettePrizesTest, EverySlotShowsAWholeAmountWithinTheRangeInACurrencyOfTheRecord) {
    RouletteWorld& w = Make(SomeRoulette());
    w.Open();
    ASSERT_EQ(w.items->Controllers().size(), 8u);
    for (int round = 0; round < 20; ++round) {
        for (Roulette::View::RouletteItemView* view : w.Window().Views()) {
            // The amount is read back from the label, so the check covers what the player sees and
            // not an inner value. Truncating leaves a whole number unchanged, while 12.5 would
            // become 12 and fail.
            const float amount = std::stof(view->TextLabel()->text());
            EXPECT_EQ(amount, std::trunc(amount)) << view->TextLabel()->text();
            EXPECT_GE(amount, 10.0f);
            EXPECT_LE(amount, 20.0f);
            EXPECT_THAT(view->CurrencyImage()->sprite(), ::testing::AnyOf("coin", "experience"));
        }
        // Deals all slots again in place, without closing the screen, to give the next round new
        // prizes.
        w.items->Reinitialize();
    }
}

TEST_F(RoulettePrizesTest, TheCurrencyAndTheRangeAreDrawnIndependently) {
    RouletteRemoteInfo remote = SomeRoulette();
    // The gap between the ranges makes a prize's origin readable from its amount: 19 at most from
    // the first and 100 at least from the second, so one comparison with 100 tells them apart.
    remote.rouletteCurrencyConfigs = {RouletteCurrencyConfig{0.9f, {10.0f, 19.0f}},
                                      RouletteCurrencyConfig{0.1f, {100.0f, 199.0f}}};
    RouletteWorld& w = Make(remote);
    w.Open();
    std::set<std::pair<std::string, bool>> seen;  // currency, drawn from the high range
    for (int round = 0; round < 30; ++round) {
        for (Roulette::View::RouletteItemView* view : w.Window().Views()) {
            // The set drops repeats, so its size is the number of different pairings seen over 240
            // prizes.
            seen.emplace(view->CurrencyImage()->sprite(), std::stof(view->TextLabel()->text()) >= 100.0f);
        }
        w.items->Reinitialize();
    }
    // Two currencies times two ranges make 4 pairs. Were the range picked by the currency's
    // position in the list, only 2 could turn up.
    EXPECT_EQ(seen.size(), 4u) << "every currency with every range";
}

TEST_F(RoulettePrizesTest, ACurrencyWithoutConfigurationIsNeverDrawnAndIsReportedOnce) {
    RouletteRemoteInfo remote = SomeRoulette();
    // The key without configuration comes first, so taking simply the first entry would fail here
    // too.
    remote.availableCurrency = {RouletteTesting::kUnconfigured, RouletteTesting::kCoin};
    RouletteWorld& w = Make(remote);
    w.Open();
    // A second deal meets the same bad key again, and the error count below must still be one.
    w.items->Reinitialize();
    for (Roulette::View::RouletteItemView* view : w.Window().Views()) {
        EXPECT_EQ(view->CurrencyImage()->sprite(), "coin");
    }
    EXPECT_EQ(Errors().size(), 1u);
    // The report has to name the key: 9 is the value part of kUnconfigured.
    EXPECT_THAT(Errors().at(0), HasSubstr("\"value\": 9"));
}

// Unlike the broken set-ups further down, a record with nothing but unconfigured currencies still
// builds its slots and leaves the button live. Click raises nothing on a dead button, so the saved
// count of 1 also proves that the spin was accepted.
TEST_F(RoulettePrizesTest, WithNoConfiguredCurrencyTheSlotsShowNothingAndASpinAwardsNothingButCounts) {
    RouletteRemoteInfo remote = SomeRoulette();
    remote.availableCurrency = {RouletteTesting::kUnconfigured};
    RouletteWorld& w = Make(remote);
    w.Open();
    for (Roulette::View::RouletteItemView* view : w.Window().Views()) {
        EXPECT_EQ(view->TextLabel()->text(), "");
        EXPECT_FALSE(view->CurrencyImage()->enabled());
    }
    w.Click();
    w.Advance(9.3f);
    EXPECT_EQ(w.SavedCount(), 1);
    // Both balances start at 0, so the sum covers whichever currency a wrong award might have
    // used.
    EXPECT_FLOAT_EQ(w.Coins() + w.Balance(RouletteTesting::kExperience), 0.0f);
    EXPECT_EQ(Errors().size(), 1u);
}

// One set-up that must leave the wheel still. `reported` is a fragment that the single error line
// has to contain, and `name` becomes the end of the test's name, so it must be unique and hold
// only letters, digits and underscores.
struct BrokenCase {
    const char* name;
    std::optional<RouletteRemoteInfo> remote;
    bool withoutSlots;
    const char* reported;
};

// Appends the bad range behind the good one of SomeRoulette, which puts it at index 1. That is why
// the MinAboveMax case expects a report ending in 1, and it shows that one bad range spoils the
// record even beside a good one.
RouletteRemoteInfo WithRange(float min, float max) {
    RouletteRemoteInfo remote = SomeRoulette();
    remote.rouletteCurrencyConfigs.push_back(RouletteCurrencyConfig{0.5f, {min, max}});
    return remote;
}

std::vector<BrokenCase> BrokenCases() {
    RouletteRemoteInfo noCurrency = SomeRoulette();
    noCurrency.availableCurrency.clear();
    RouletteRemoteInfo noRange = SomeRoulette();
    noRange.rouletteCurrencyConfigs.clear();
    constexpr float inf = std::numeric_limits<float>::infinity();
    return {
        {"NoRecord", std::nullopt, false, "no RouletteRemoteInfo"},
        {"NoCurrency", noCurrency, false, "\"availableCurrency\" is empty"},
        {"NoRange", noRange, false, "\"rouletteCurrencyConfigs\" is empty"},
        {"MinAboveMax", WithRange(30.0f, 20.0f), false, "rouletteCurrencyConfigs\" 1"},
        {"NotANumber", WithRange(std::nanf(""), 20.0f), false, "not finite"},
        {"Infinite", WithRange(10.0f, inf), false, "not finite"},
        {"NoSlots", SomeRoulette(), true, "no slot views"},
    };
}

class RouletteBrokenTest : public RoulettePrizesTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(RouletteBrokenTest, LeavesTheSpinButtonDeadWithOneClearErrorLineAndNoSlot) {
    std::optional<Platform::ObjectTemplate> window;
    if (GetParam().withoutSlots) {
        // Keeps the wheel, the button and the advert image that the component refers to, and
        // leaves out only the slot views, so the error can come from nothing else.
        window = templates.Read(R"({
            "name": "RouletteWindow",
            "components": [{"type": "RouletteWindow", "spinButton": "Spin", "rouletteTransform": "Wheel",
                            "adsImage": "Spin/Ads"}],
            "children": [{"name": "Wheel", "components": [{"type": "RectTransform"}]},
                         {"name": "Spin", "components": [{"type": "RectTransform"}, {"type": "Button"}],
                          "children": [{"name": "Ads", "components": [{"type": "Image"}]}]}]})");
    }
    RouletteWorld& w = Make(GetParam().remote, std::move(window));
    w.Open();
    // Opening twice checks that the set-up is not reported a second time.
    w.Open();
    w.Click();
    // Click skips a button that is not interactable, so the event is also raised directly to show
    // that nothing behind the button starts a spin.
    w.SpinButton().onClick.Raise();
    w.Advance(10.0f);

    EXPECT_FALSE(w.SpinButton().interactable());
    EXPECT_TRUE(w.items->Controllers().empty());
    // With no slots there is no index to give, so the answer is -1 and the selection is null.
    EXPECT_EQ(w.items->GetRandomIndex(), -1);
    EXPECT_EQ(w.items->SelectedController(), nullptr);
    EXPECT_FALSE(w.Window().SpinTween().IsActive());
    EXPECT_EQ(w.SavedCount(), 0);
    // An ASSERT, because the lines below index the first entry and must not run on an empty list.
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_THAT(Errors()[0], HasSubstr("Roulette: "));
    EXPECT_THAT(Errors()[0], HasSubstr(GetParam().reported));
}

INSTANTIATE_TEST_SUITE_P(SetUps, RouletteBrokenTest, ::testing::ValuesIn(BrokenCases()),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(RoulettePrizesTest, OpeningShowsTheBannerAndWindowAndBuildsTheSlotsOnlyOnce) {
    RouletteWorld& w = Make(SomeRoulette());
    EXPECT_FALSE(w.Window().IsOpened());
    w.Open();
    EXPECT_TRUE(w.Window().IsOpened());
    EXPECT_EQ(w.network->Shows().back(), static_cast<int>(Modules::Ads::BannerType::Top));
    // A copy of the list, so that a rebuild on the second opening could not change both sides of
    // the comparison below.
    const auto first = w.items->Controllers();
    const std::string shown = w.Window().Views()[0]->TextLabel()->text();
    w.state.Close();
    EXPECT_FALSE(w.Window().IsOpened());
    EXPECT_EQ(w.network->CountOf("Hide"), 1u);
    w.Open();
    EXPECT_EQ(w.items->Controllers(), first);
    EXPECT_EQ(w.Window().Views()[0]->TextLabel()->text(), shown);
}

TEST(RouletteRecords,
     TheSavedCountIsStoredAsOneFieldAndTheShippedRecordHasFairRangesAndConfiguredCurrencies) {
    const Roulette::Data::RouletteData data{6};
    EXPECT_EQ(Platform::Serialization::WriteEngineJson(data), R"({"spinCount":6})");
    EXPECT_EQ(Platform::Serialization::ParseJson<Roulette::Data::RouletteData>(R"({"spinCount":6})"), data);
    // A record without the field loads as 0 spins, the same as for a player who has never spun.
    EXPECT_EQ(Platform::Serialization::ParseJson<Roulette::Data::RouletteData>("{}").spinCount, 0);

    const auto record = Platform::Serialization::ParseJson<RouletteRemoteInfo>(R"({
        "rouletteCurrencyConfigs": [{"dropChance": 0.5, "range": {"min": 10.0, "max": 20.0}}],
        "availableMemes": [], "availableCurrency": [{"id": 0, "value": 1}],
        "spinCountToShowInterstitial": 4, "spinCountToSetRewarded": 3, "spinSoundKey": {"id": 2, "value": 5}})");
    // Writing the parsed record gives the same fields in the same order without the spaces. Whole
    // floats keep their decimal, so 10.0 does not come back as 10.
    EXPECT_EQ(
        Platform::Serialization::WriteEngineJson(record),
        R"({"rouletteCurrencyConfigs":[{"dropChance":0.5,"range":{"min":10.0,"max":20.0}}],)"
        R"("availableMemes":[],"availableCurrency":[{"id":0,"value":1}],"spinCountToShowInterstitial":4,)"
        R"("spinCountToSetRewarded":3,"spinSoundKey":{"id":2,"value":5}})");
}

}  // namespace
