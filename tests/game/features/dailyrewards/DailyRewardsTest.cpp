// The daily-reward streak: the day roll over local calendar dates at start, the cards'
// states and their claims.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <ostream>
#include <string>

#include "game/core/common/keys/CommonKeys.h"
#include "game/core/common/keys/SaveKeys.h"
#include "game/core/game/data/GameData.h"
#include "game/features/dailyrewards/data/DailyRewardsData.h"
#include "platform/serialization/EngineJsonWriter.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/LogCapture.h"
#include "support/ScopedEnvironment.h"
#include "support/UIFixture.h"
#include "support/game/TasksWorld.h"

namespace {

using Common::Keys::CommonKeys;
using Common::Keys::SaveKeys;
using DailyRewards::Data::DailyRewardsData;
using DailyRewards::Models::DailyRewardState;
using Game::Data::GameData;
using Game::Time::FileTime;
using Game::Time::UtcTime;
using Support::Game::CurrencyReward;
using Support::Game::Utc;
using namespace std::chrono;

// New York: UTC-5 in winter, UTC-4 from 10 March 2024.
constexpr const char* NEW_YORK = "EST5EDT,M3.2.0,M11.1.0";

// Each test stores a streak and a last exit, sets `world.now`, and only then calls
// `world.Start()`, because the day roll happens there. Anything stored or any clock set afterwards
// is not seen until the next start. Cards are made after the start, so that their states follow
// the rolled day.
class DailyRewardsTest : public Support::UITest {
protected:
    ~DailyRewardsTest() override { ::tzset(); }

    // The C library keeps its zone data until `tzset` runs, so setting TZ alone is not enough.
    // Call this before `world.Start()`, because the roll turns UTC moments into local dates by
    // this zone.
    void Zone(const char* zone) {
        environment.emplace("TZ", zone);
        ::tzset();
    }
    void StoreStreak(DailyRewardsData data) {
        world.DataManager().Save(SaveKeys::DAILY_REWARDS_SAVE_KEY, data);
    }
    // Takes the raw number, so a test can store an exit that no `UtcTime` stands for, such as
    // `FileTime::MAX_VALUE + 1`.
    void StoreExit(std::int64_t fileTime) {
        world.DataManager().Save(SaveKeys::GAME_DATA_SAVE_KEY, GameData(fileTime));
    }
    void StoreExit(UtcTime moment) { StoreExit(FileTime::FromUtc(moment)); }
    // The fallback day -1 is one that no test expects, so a streak that was never saved fails the
    // comparison instead of passing for a real one.
    DailyRewardsData StoredStreak() {
        return world.DataManager().Load(SaveKeys::DAILY_REWARDS_SAVE_KEY, DailyRewardsData{-1, false});
    }
    // As with the streak, the fallback -1 cannot be mistaken for the exit time a test expects.
    std::int64_t StoredExit() {
        return world.DataManager().Load(SaveKeys::GAME_DATA_SAVE_KEY, GameData(-1)).lastExit;
    }

    // Cards for days 1 to 5, each granting 10 coins; their states as letters: C(laimed),
    // A(vailable), N(ot available).
    std::string CardStates() {
        // The cards are added to `world`, and the loop below reads every card there, not just
        // these five. A second call in one test would therefore give ten letters, and a card made
        // earlier would come first. Day n ends up at index n - 1, which the claim tests rely on
        // when they index `cards` and `cardViews`.
        for (int day = 1; day <= 5; ++day) {
            world.MakeCard(day, CurrencyReward(CommonKeys::CoinKey, 10.0f));
        }
        std::string states;
        for (const auto& card : world.cards) {
            // A state outside the three known ones becomes '?', so the failing comparison shows
            // which card has it.
            states += card->State() == DailyRewardState::Claimed        ? 'C'
                      : card->State() == DailyRewardState::Available    ? 'A'
                      : card->State() == DailyRewardState::NotAvailable ? 'N'
                                                                        : '?';
        }
        return states;
    }

    // Gives the wallet's total and not the change since a claim. The tests can compare it with
    // plain 10 because the wallet holds no coins before the first claim.
    float Coins() {
        Player::Controllers::PlayerCurrencyController::CurrencyModelPtr model;
        EXPECT_TRUE(world.rewards.player.wallet->TryGetCurrency(CommonKeys::CoinKey, model));
        return model->Value();
    }

    // Empty until `Zone` is called. A second call would destroy the first setting before making
    // the new one.
    std::optional<Testing::ScopedEnvironment> environment;
    // Declared after `environment`, so it is destroyed first, while the zone setting still exists.
    Support::Game::TasksWorld world{scene()};
};

// One row of the roll table. `lastExit` and `now` are UTC moments, and `zone` decides which
// calendar dates they fall on, so the same pair can mean one day or two. `rolled` is checked both
// on the running day model and in the save.
struct RollCase {
    const char* name;
    const char* zone;
    DailyRewardsData saved;
    UtcTime lastExit;
    UtcTime now;
    DailyRewardsData rolled;
    const char* cards;  // days 1 to 5
};
// GoogleTest finds this overload by the argument's type and prints the row's name in its messages,
// where it would otherwise dump the struct's bytes.
void PrintTo(const RollCase& test, std::ostream* out) {
    *out << test.name;
}

class DayRollTest : public DailyRewardsTest, public ::testing::WithParamInterface<RollCase> {};

TEST_P(DayRollTest, TheRollComparesLocalCalendarDatesAndTheCardsFollowTheDay) {
    const RollCase& test = GetParam();
    Zone(test.zone);
    StoreStreak(test.saved);
    StoreExit(test.lastExit);
    world.now = test.now;

    // The roll, the saving of the new streak and the saving of the new exit time all happen in
    // this call. The zone, both records and the clock have to be in place before it.
    world.Start();

    EXPECT_EQ(world.day.CurrentDay(), test.rolled.currentDay);
    EXPECT_EQ(world.day.IsClaimed(), test.rolled.isClaimed);
    EXPECT_EQ(StoredStreak(), test.rolled);
    EXPECT_EQ(StoredExit(), FileTime::FromUtc(test.now));  // saved right after the roll
    // Read last, because the call creates cards, and they take their states from the day that was
    // just rolled.
    EXPECT_EQ(CardStates(), test.cards);
}

// The same local date keeps the day and its claim, the next date adds one day and clears the
// claim, and any other distance restarts at day 1. Leaving a day unclaimed does not break the
// streak: {2, false} becomes {3, false}, and the card for day 2 still shows as claimed. A saved
// day 0 becomes day 1 even on the same date. From 5 March to 6 April the day of the month rises by
// one, yet 32 days have passed, so whole dates must be compared.
INSTANTIATE_TEST_SUITE_P(
    Table, DayRollTest,
    ::testing::Values(RollCase{"FirstStartBeginsAtDayOne",
                               "UTC0",
                               {0, false},
                               Utc(2024y / March / 10, 9),
                               Utc(2024y / March / 10, 9),
                               {1, false},
                               "ANNNN"},
                      RollCase{"NextDayMovesOnUnclaimed",
                               "UTC0",
                               {3, true},
                               Utc(2024y / March / 9, 20),
                               Utc(2024y / March / 10, 9),
                               {4, false},
                               "CCCAN"},
                      RollCase{"SameDayRestartKeepsTheDayAndItsClaim",
                               "UTC0",
                               {3, true},
                               Utc(2024y / March / 10, 8),
                               Utc(2024y / March / 10, 12),
                               {3, true},
                               "CCCNN"},
                      RollCase{"SameDayRestartKeepsAnUnclaimedDay",
                               "UTC0",
                               {3, false},
                               Utc(2024y / March / 10, 8),
                               Utc(2024y / March / 10, 12),
                               {3, false},
                               "CCANN"},
                      RollCase{"MonthEndToTheFirstMovesOn",
                               "UTC0",
                               {2, false},
                               Utc(2024y / January / 31, 20),
                               Utc(2024y / February / 1, 9),
                               {3, false},
                               "CCANN"},
                      RollCase{"FifthOfMarchToSixthOfAprilRestarts",
                               "UTC0",
                               {2, true},
                               Utc(2024y / March / 5, 12),
                               Utc(2024y / April / 6, 12),
                               {1, false},
                               "ANNNN"},
                      RollCase{"TwoDaysLaterRestarts",
                               "UTC0",
                               {4, true},
                               Utc(2024y / March / 8, 12),
                               Utc(2024y / March / 10, 12),
                               {1, false},
                               "ANNNN"},
                      RollCase{"AClockMovedBackRestarts",
                               "UTC0",
                               {4, true},
                               Utc(2024y / March / 10, 12),
                               Utc(2024y / March / 9, 12),
                               {1, false},
                               "ANNNN"},
                      // 02:00 local on the 10th is 23:00 UTC on the 9th; 10:00 local the same day.
                      RollCase{"EastOfUtcTheSameLocalDayKeepsTheDay",
                               "<+03>-3",
                               {2, true},
                               Utc(2024y / March / 9, 23),
                               Utc(2024y / March / 10, 7),
                               {2, true},
                               "CCNNN"},
                      // 20:00 local on the 9th is 01:00 UTC on the 10th; 09:00 local on the 10th.
                      RollCase{"WestOfUtcTheNextLocalDayMovesOn",
                               "<-05>5",
                               {2, false},
                               Utc(2024y / March / 10, 1),
                               Utc(2024y / March / 10, 14),
                               {3, false},
                               "CCANN"},
                      // Left at noon on the 10th (EDT, 16:00 UTC), back at 00:30 on the 11th (04:30 UTC):
                      // under the winter offset alone that would still read as the 10th.
                      RollCase{"ADaylightSavingChangeBetweenExitAndStartCountsByTheZonesRules",
                               NEW_YORK,
                               {2, true},
                               Utc(2024y / March / 10, 16),
                               Utc(2024y / March / 11, 4, 30),
                               {3, false},
                               "CCANN"},
                      RollCase{"AStreakBeyondTheLastCardShowsEveryCardClaimed",
                               "UTC0",
                               {6, false},
                               Utc(2024y / March / 9, 12),
                               Utc(2024y / March / 10, 12),
                               {7, false},
                               "CCCCC"}),
    [](const ::testing::TestParamInfo<RollCase>& test) { return std::string(test.param.name); });

// With the unreadable exit taken as now, both moments fall on 10 March, so {3, true} stays. Read
// as a distant date, it would restart the streak at {1, false}.
TEST_F(DailyRewardsTest, ALastExitNoDateCanHoldReadsAsNowSoTheDayIsKept) {
    Zone("UTC0");
    StoreStreak({3, true});
    StoreExit(FileTime::MAX_VALUE + 1);
    world.now = Utc(2024y / March / 10, 12);

    world.Start();

    EXPECT_EQ(StoredStreak(), (DailyRewardsData{3, true}));
}

// The first start rolls day 3 to day 4 and saves 09:00 on 10 March as the exit. The second start,
// at 11:00, compares with that and keeps the day. Measured from the old exit on 9 March, it would
// move on again to {5, false} and lose the claim.
TEST_F(DailyRewardsTest, ARelaunchAfterAKillOnTheSameDayRollsFromTheSavedStartNotTheOldExit) {
    Zone("UTC0");
    StoreStreak({3, true});
    StoreExit(Utc(2024y / March / 9, 20));
    world.now = Utc(2024y / March / 10, 9);
    world.Start();
    ASSERT_EQ(StoredStreak(), (DailyRewardsData{4, false}));
    world.day.SetClaimed(true);

    // Killed: no teardown. Started again later the same day.
    world.now = Utc(2024y / March / 10, 11);
    world.Start();

    EXPECT_EQ(StoredStreak(), (DailyRewardsData{4, true}));
}

// The saved day 1 rolls to day 2, so the available card is the one at index 1. The claim has to
// reach four places: the wallet, the card's state, its view and the stored streak.
TEST_F(DailyRewardsTest, ClaimingTheAvailableCardAppliesItsRewardStoresTheClaimAndShowsItClaimed) {
    Zone("UTC0");
    StoreStreak({1, true});
    StoreExit(Utc(2024y / March / 9, 20));
    world.now = Utc(2024y / March / 10, 9);
    world.Start();
    ASSERT_EQ(CardStates(), "CANNN");

    world.cardViews[1]->ClaimButton()->onClick.Raise();

    EXPECT_FLOAT_EQ(Coins(), 10.0f);
    EXPECT_EQ(world.cards[1]->State(), DailyRewardState::Claimed);
    EXPECT_EQ(world.cardViews[1]->BackgroundImage()->sprite(), "card_claimed");
    EXPECT_FALSE(world.cardViews[1]->ClaimButton()->enabled());
    EXPECT_EQ(StoredStreak(), (DailyRewardsData{2, true}));
}

// Leaving and returning on 10 March keeps {2, false}, so only the card at index 1 may be claimed.
TEST_F(DailyRewardsTest, ACardClaimsOnlyWhileAvailable) {
    Zone("UTC0");
    StoreStreak({2, false});
    StoreExit(Utc(2024y / March / 10, 8));
    world.now = Utc(2024y / March / 10, 9);
    world.Start();
    ASSERT_EQ(CardStates(), "CANNN");

    // Indexes 0, 2 and 3 are the cards for days 1, 3 and 4. Their click events are raised
    // directly, without a pointer, so the card's own state check has to turn the claim down.
    for (int card : {0, 2, 3}) {  // a past day's card and two days to come
        world.cards[static_cast<std::size_t>(card)]->Presenter().Get()->ClaimButton()->onClick.Raise();
    }
    EXPECT_FLOAT_EQ(Coins(), 0.0f);
    EXPECT_EQ(StoredStreak(), (DailyRewardsData{2, false}));

    // Two presses in a row must give 10 coins and not 20.
    world.cardViews[1]->ClaimButton()->onClick.Raise();
    world.cardViews[1]->ClaimButton()->onClick.Raise();
    EXPECT_FLOAT_EQ(Coins(), 10.0f);  // the second press finds the card claimed
}

// The stored streak {1, false} is kept on the same date, so the card for day 1 starts out
// available and the failed reward is the only thing that can stop the claim.
TEST_F(DailyRewardsTest, ARewardThatDoesNotApplyLeavesTheCardAvailableAndStoresNothing) {
    Zone("UTC0");
    StoreStreak({1, false});
    StoreExit(Utc(2024y / March / 10, 8));
    world.now = Utc(2024y / March / 10, 9);
    world.Start();
    // A resource reward of no kind never applies.
    auto& card = world.MakeCard(1, Support::Game::ResourceReward(Rewards::Configs::ResourceRewardType::None,
                                                                 CommonKeys::EnergyKey, {1.0f, 1.0f}));
    // Capturing starts after the card is made, so only what the claim logs is counted. The matcher
    // below wants exactly one entry at error level, and it must name the day.
    Testing::LogCapture log;

    world.cardViews.back()->ClaimButton()->onClick.Raise();

    EXPECT_EQ(card.State(), DailyRewardState::Available);
    EXPECT_EQ(StoredStreak(), (DailyRewardsData{1, false}));
    EXPECT_THAT(log.AtLeast(Platform::LogLevel::Error),
                ::testing::ElementsAre(::testing::HasSubstr("day 1")));
}

TEST_F(DailyRewardsTest, ACardShowsItsDayItsRewardAndTheLookOfItsState) {
    Zone("UTC0");
    // Set before the exit is stored, because the next line reads it back to make both moments
    // equal.
    world.now = Utc(2024y / March / 10, 9);
    StoreExit(*world.now);
    world.Start();
    // The streak has not reached day 3, so the card is locked. The amount 25.0f must show as "25",
    // without decimals.
    world.MakeCard(3, CurrencyReward(CommonKeys::CoinKey, 25.0f));

    DailyRewards::View::DailyRewardView& view = *world.cardViews.back();
    EXPECT_EQ(view.DayText()->text(), "3 day");
    EXPECT_EQ(view.CurrencyText()->text(), "25");
    EXPECT_EQ(view.CurrencyImage()->sprite(), "coin");
    EXPECT_EQ(view.BackgroundImage()->sprite(), "card_locked");
    EXPECT_FALSE(view.ClaimButton()->enabled());
}

// Compares the whole text, so renaming, reordering or adding a field fails here before it can
// change how a player's streak is stored.
TEST(DailyRewardsRecord, IsStoredAsTheDayAndTheClaimFlag) {
    EXPECT_EQ(Platform::Serialization::WriteEngineJson(DailyRewardsData{4, true}),
              R"({"currentDay":4,"isClaimed":true})");
}

}  // namespace
