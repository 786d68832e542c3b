// The game's own record and the file times it stores.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <limits>
#include <string>

#include "game/core/game/data/GameData.h"
#include "game/core/game/time/FileTime.h"
#include "platform/serialization/EngineJsonWriter.h"
#include "platform/serialization/JsonReader.h"

namespace {

using Game::Data::GameData;
using Game::Time::FileTime;
using Game::Time::UtcTime;
using namespace std::chrono;

// Checks the stored form of GameData and the FileTime conversions it rests on. The record is
// compared with exact JSON text in both directions, and the conversions are run from UtcTime to a
// count and back, at both ends of the range and just outside it.
constexpr UtcTime At(year_month_day day, hours hour, minutes minute = minutes(0)) {
    return UtcTime(sys_days(day).time_since_epoch() + hour + minute);
}

TEST(GameRecord, IsStoredAsItsLastExitFileTime) {
    const GameData record(133'497'000'000'000'000);
    const std::string golden = R"({"lastExit":133497000000000000})";

    EXPECT_EQ(Platform::Serialization::WriteEngineJson(record), golden);
    EXPECT_EQ(Platform::Serialization::ParseJson<GameData>(golden), record);
}

TEST(GameRecord, ANewRecordWasLastLeftNow) {
    // Readings on both sides bracket the new record; equality is allowed, as all three may fall on
    // the same tick.
    const std::int64_t before = FileTime::FromUtc(FileTime::UtcNow());
    const GameData record;
    const std::int64_t after = FileTime::FromUtc(FileTime::UtcNow());

    EXPECT_GE(record.lastExit, before);
    EXPECT_LE(record.lastExit, after);
}

TEST(FileTimes, CountHundredNanosecondsSinceTheStartOf1601InUtc) {
    struct Case {
        UtcTime moment;
        std::int64_t fileTime;
    };
    // The 1970 row is 134,774 days of 86,400 seconds at 10,000,000 ticks each. The last row is one
    // TimeSpan step before the midnight that ends the year 9999, the largest value accepted.
    const Case cases[] = {
        {At(1601y / January / 1, hours(0)), 0},
        {At(1970y / January / 1, hours(0)), 116'444'736'000'000'000},
        {At(2024y / March / 1, hours(9)), 133'537'572'000'000'000},
        {UtcTime(sys_days(9999y / December / 31).time_since_epoch() + hours(24)) - Modules::TimeSpan(1),
         FileTime::MAX_VALUE},
    };
    for (const auto& [moment, fileTime] : cases) {
        EXPECT_EQ(FileTime::FromUtc(moment), fileTime);
        UtcTime read;
        ASSERT_TRUE(FileTime::TryToUtc(fileTime, read)) << fileTime;
        EXPECT_EQ(read, moment);
    }
}

TEST(FileTimes, AValueThatNamesNoDateIsRefused) {
    // One step outside each end of the range, then the extremes of the integer type, where
    // careless arithmetic would overflow.
    for (const std::int64_t invalid :
         {std::int64_t{-1}, FileTime::MAX_VALUE + 1, std::numeric_limits<std::int64_t>::min(),
          std::numeric_limits<std::int64_t>::max()}) {
        // Starts from a known moment to show that a refused value leaves the output untouched.
        UtcTime moment = At(2000y / January / 1, hours(0));
        EXPECT_FALSE(FileTime::TryToUtc(invalid, moment)) << invalid;
        EXPECT_EQ(moment, At(2000y / January / 1, hours(0)));
    }
}

}  // namespace
