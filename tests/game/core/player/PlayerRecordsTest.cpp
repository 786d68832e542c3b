// The player's saved record and remote settings as they are stored.

#include <gtest/gtest.h>

#include <string>

#include "game/core/common/keys/CommonKeys.h"
#include "game/core/player/configs/PlayerRemoteInfo.h"
#include "game/core/player/data/PlayerData.h"
#include "platform/serialization/EngineJsonWriter.h"
#include "platform/serialization/GeneralJsonWriter.h"
#include "platform/serialization/JsonReader.h"

namespace {

using Common::Keys::CommonKeys;
using Items::Currency::Data::CurrencyData;
using Items::Currency::Data::ResourceData;
using Modules::Common::Resource;
using Platform::Serialization::ParseJson;
using Platform::Serialization::WriteEngineJson;
using Platform::Serialization::WriteGeneralJson;
using Player::Configs::PlayerRemoteInfo;
using Player::Data::PlayerData;

// The JSON form of the player's record is fixed here by writing one filled player, reading it back
// and comparing by value, followed by checks of defaults and of Copy. SomePlayer builds a new,
// equal record at each call, so a test can change its own without touching another's.
PlayerData SomePlayer() {
    PlayerData player;
    player.nickname = "Ässa";
    player.level = 3;
    player.currencies = {CurrencyData(CommonKeys::CoinKey, 12.5f),
                         CurrencyData(CommonKeys::ExperienceKey, 4.0f)};
    player.resources = {ResourceData(CommonKeys::EnergyKey, Resource<float>(7.0f, 20.0f))};
    return player;
}

TEST(PlayerRecord, IsStoredAsNicknameLevelCurrenciesAndResourcesInThatOrder) {
    // Both writers must give this exact text: integers stay bare, whole floats keep their ".0" as
    // in 4.0, and each key is an id and value pair. Renaming or reordering a member would break
    // it.
    const std::string golden =
        R"({"nickname":"Ässa","level":3,)"
        R"("currencies":[{"key":{"id":0,"value":0},"value":12.5},{"key":{"id":0,"value":1},"value":4.0}],)"
        R"("resources":[{"key":{"id":1,"value":0},"amount":{"value":7.0,"max":20.0}}]})";

    EXPECT_EQ(WriteEngineJson(SomePlayer()), golden);
    EXPECT_EQ(WriteGeneralJson(SomePlayer()), golden);
    EXPECT_EQ(ParseJson<PlayerData>(golden), SomePlayer());
}

TEST(PlayerRecord, ANewRecordIsStoredEmptyAtLevelZero) {
    EXPECT_EQ(WriteEngineJson(PlayerData()), R"({"nickname":"","level":0,"currencies":[],"resources":[]})");
}

TEST(PlayerRecord, AMissingMemberKeepsItsDefault) {
    // Only the level is given, so the other members show what reading leaves untouched.
    const PlayerData read = ParseJson<PlayerData>(R"({"level":2})");

    EXPECT_EQ(read.level, 2);
    EXPECT_TRUE(read.nickname.empty());
    EXPECT_TRUE(read.currencies.empty());
}

TEST(PlayerRecord, ACopyHasTheSameProfileInListsOfItsOwnAtLevelZero) {
    const PlayerData original = SomePlayer();

    PlayerData copy = original.Copy();

    // The level is the one member Copy resets, here from 3 to 0.
    EXPECT_EQ(copy.level, 0);
    EXPECT_EQ(copy.nickname, original.nickname);
    EXPECT_EQ(copy.currencies, original.currencies);
    EXPECT_EQ(copy.resources, original.resources);
    // Changing the copy's lists must leave the original at 12.5 coins and one resource, which
    // shared lists would not.
    copy.currencies.front().value = 99.0f;
    copy.resources.clear();
    EXPECT_EQ(original.currencies.front().value, 12.5f);
    EXPECT_EQ(original.resources.size(), 1u);
}

}  // namespace
