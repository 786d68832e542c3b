// The game record's controller and the last-exit time: loaded at start-up, stored as
// the teardown moment in UTC.

#include "game/core/game/controllers/GameTimeController.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <ctime>
#include <memory>
#include <optional>

#include "game/core/game/controllers/GameDataController.h"
#include "game/core/game/time/GameClock.h"
#include "platform/di/Container.h"
#include "support/ScopedEnvironment.h"
#include "support/game/PlayerWorld.h"

namespace {

using Game::Controllers::GameDataController;
using Game::Controllers::GameTimeController;
using Game::Data::GameData;
using Game::Time::FileTime;
using Game::Time::GameClock;
using Game::Time::UtcTime;
using Modules::Data::Managers::DataManager;
using namespace std::chrono;

// Follows the last-exit time from the saved record, through GameDataController, to
// GameTimeController and back to the preferences at teardown. Tests write and read the record
// under kKey, which must be the key that the controller uses. The data controller is initialized
// before the time controller, which reads the loaded record; disposing then stores the clock's
// current moment.
constexpr std::string_view kKey = "game_data_save_key";
// 2024-03-01 09:00 UTC.
constexpr std::int64_t kMarchNineUtc = 133'537'572'000'000'000;

// The members are declared in the order they depend on one another: preferences, data manager,
// clock, then the two controllers that hold on to them.
class GameTimeTest : public ::testing::Test {
protected:
    void Store(std::int64_t lastExit) { dataManager.Save(kKey, GameData(lastExit)); }
    // The fallback of -1 is no valid file time, so a record that was never saved cannot pass for a
    // real one.
    GameData Stored() { return dataManager.Load(kKey, GameData(-1)); }
    static std::int64_t Now() { return FileTime::FromUtc(FileTime::UtcNow()); }

    Support::Game::CountingPreferences preferences;
    DataManager dataManager{std::make_shared<const Modules::Data::Settings::DataSettings>(
                                Modules::Data::Settings::JsonType::Engine, false, false),
                            preferences};
    // The device's clock unless a test sets `now`.
    std::optional<UtcTime> now;
    // The lambda reads `now` on every call, so a test can move the time after the controllers have
    // been built.
    GameClock clock{[this] { return now.value_or(FileTime::UtcNow()); }};
    GameDataController data{dataManager, clock};
    GameTimeController time{data, clock};
};

TEST_F(GameTimeTest, TheFirstStartEverReadsTheLastExitAsTheStartMomentAndSavesNothing) {
    const UtcTime before = FileTime::UtcNow();
    data.Initialize();
    time.Initialize();
    const UtcTime after = FileTime::UtcNow();

    EXPECT_GE(time.LastExit(), before);
    EXPECT_LE(time.LastExit(), after);
    // Falling back to the start moment must not write a record.
    EXPECT_EQ(preferences.Writes(kKey), 0);
}

TEST_F(GameTimeTest, AStoredLastExitIsReadAsThatMomentInUtc) {
    Store(kMarchNineUtc);

    data.Initialize();
    time.Initialize();

    EXPECT_EQ(time.LastExit(), UtcTime(sys_days(2024y / March / 1).time_since_epoch() + hours(9)));
}

TEST_F(GameTimeTest, AStoredValueThatNamesNoDateReadsAsTheStartMoment) {
    // One value below the valid range and one just above it; both are refused by
    // FileTime::TryToUtc.
    for (const std::int64_t invalid : {std::int64_t{-5}, FileTime::MAX_VALUE + 1}) {
        Store(invalid);
        const UtcTime before = FileTime::UtcNow();
        data.Initialize();
        time.Initialize();

        EXPECT_GE(time.LastExit(), before) << invalid;
        EXPECT_LE(time.LastExit(), FileTime::UtcNow()) << invalid;
        EXPECT_EQ(Stored().lastExit, invalid);  // left as it was until the teardown
    }
}

TEST_F(GameTimeTest, TeardownStoresTheCurrentMomentInUtcWhateverTheTimeZone) {
    // Under this zone, storing local time by mistake would be off by three hours, or
    // 108,000,000,000 ticks.
    Testing::ScopedEnvironment zone("TZ", "<+03>-3");
    ::tzset();
    Store(kMarchNineUtc);
    data.Initialize();
    time.Initialize();

    // 12:00 local time at UTC+3 is 09:00 UTC.
    now = UtcTime(sys_days(2024y / March / 2).time_since_epoch() + hours(9));
    time.Dispose();

    // Exactly one day after the stored start value: 24 x 3600 x 10,000,000 = 864,000,000,000
    // ticks.
    EXPECT_EQ(Stored().lastExit, kMarchNineUtc + 24LL * 3600 * 10'000'000);
    // The record held in memory must move along with the saved one.
    EXPECT_EQ(data.Data().lastExit, Stored().lastExit);
    ::tzset();
}

TEST_F(GameTimeTest, AFirstStartTakesItsLastExitFromTheInjectedClock) {
    now = UtcTime(sys_days(2024y / March / 1).time_since_epoch() + hours(9));
    data.Initialize();
    time.Initialize();

    EXPECT_EQ(FileTime::FromUtc(time.LastExit()), kMarchNineUtc);
}

TEST_F(GameTimeTest, SavingTheExitMomentEarlyStoresNowAndKeepsTheLastExitReadAtStart) {
    Store(kMarchNineUtc);
    data.Initialize();
    time.Initialize();
    now = UtcTime(sys_days(2024y / March / 5).time_since_epoch());

    time.SaveExitMoment();

    // The save goes to the preferences at once, while LastExit still answers with the moment read
    // at start-up, so code that runs later in the session can rely on it.
    EXPECT_EQ(Stored().lastExit, FileTime::FromUtc(*now));
    EXPECT_EQ(FileTime::FromUtc(time.LastExit()), kMarchNineUtc);
}

TEST_F(GameTimeTest, WhicheverHookRunsFirstTheStoredValueIsTheTeardownMoment) {
    Store(kMarchNineUtc);
    data.Initialize();
    time.Initialize();

    // `now` stays unset here, so the device's clock runs on and the later values can only be
    // bounded, not matched exactly.
    const std::int64_t before = Now();
    time.Dispose();
    const std::int64_t once = Stored().lastExit;
    data.Dispose();
    // Disposing the data controller second must not replace what the time controller stored.
    EXPECT_EQ(Stored().lastExit, once);
    EXPECT_GE(once, before);

    // The same two hooks in the opposite order; the time controller may store a later moment now,
    // so the result lies between the first one and the present.
    data.Dispose();
    time.Dispose();
    EXPECT_GE(Stored().lastExit, once);
    EXPECT_LE(Stored().lastExit, Now());
}

TEST(GameComposition, BoundInTheRootTheRecordIsLoadedBeforeTheTimeIsReadAndSavedAtTeardown) {
    Support::Game::CountingPreferences preferences;
    DataManager dataManager(std::make_shared<const Modules::Data::Settings::DataSettings>(
                                Modules::Data::Settings::JsonType::Engine, true, false),
                            preferences);
    // Saved before the container exists, so that the start-up below finds a record to load.
    dataManager.Save(kKey, GameData(kMarchNineUtc));
    {
        // The inner scope ends the container's life before the final check, because its
        // destruction is what runs the teardown. The data manager is declared outside and outlives
        // it.
        Platform::DI::Container root;
        root.Bind<DataManager>().FromInstance(dataManager);
        root.Bind<GameClock>().AsSingle();
        root.BindInterfacesAndSelfTo<GameDataController>().AsSingle().Eager();
        root.BindInterfacesAndSelfTo<GameTimeController>().AsSingle().Eager();
        root.Start();

        // Initialization follows this order, so the record's controller must come first: the time
        // controller reads what it has loaded.
        EXPECT_THAT(
            root.ResolveAll<Platform::DI::IInitializable>(),
            ::testing::ElementsAre(&root.Resolve<GameDataController>(), &root.Resolve<GameTimeController>()));
        EXPECT_EQ(FileTime::FromUtc(root.Resolve<GameTimeController>().LastExit()), kMarchNineUtc);
        EXPECT_EQ(root.ResolveAll<Modules::Architecture::Managers::IPublishable>().size(), 1u);
    }
    // The fallback of 0 is below the saved value, so a missing record fails here just as an
    // unchanged one does.
    EXPECT_GT(dataManager.Load(kKey, GameData(0)).lastExit, kMarchNineUtc);
}

}  // namespace
