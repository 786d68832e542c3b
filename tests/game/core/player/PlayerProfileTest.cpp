// The player's record, remote settings, nickname and settings asset.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "framework/core/common/settings/ScriptableLibrary.h"
#include "framework/core/configurations/ConfigurationsManager.h"
#include "game/core/common/errors/MissingRemoteInfoError.h"
#include "game/core/common/keys/CommonKeys.h"
#include "game/core/player/configs/PlayerConfigurationSO.h"
#include "game/core/player/controllers/PlayerConfigController.h"
#include "game/core/player/controllers/PlayerNicknameController.h"
#include "support/game/PlayerWorld.h"

namespace {

using Common::Keys::CommonKeys;
using Items::Currency::Data::CurrencyData;
using Items::Currency::Data::ResourceData;
using Modules::Common::Resource;
using Player::Controllers::PlayerConfigController;
using Player::Controllers::PlayerDataController;
using Player::Controllers::PlayerNicknameController;
using Player::Controllers::PlayerRemoteController;
using Player::Data::PlayerData;
using Support::Game::PlayerWorld;
using Support::Game::SomePlayerRemote;

// The player's controllers are built over counted preferences and checked for what they load,
// write and report. The remote controller supplies the default record, and the data controller
// takes the stored record under PlayerWorld::KEY or falls back to that default when it is
// constructed. PlayerData() hands out the live record, which the nickname controller also changes,
// and Save or Dispose writes it back. The settings asset is separate and is looked up in a library
// when its controller executes.
TEST(PlayerRecordLoading, WithNothingStoredANewPlayerStartsFromTheRemoteDefaultAtLevelZero) {
    auto remote = SomePlayerRemote();
    // A level other than zero in the default shows that it is not passed on to a new player.
    remote.defaultPlayerData.level = 5;
    PlayerWorld world(remote);

    PlayerData& loaded = world.dataController->PlayerData();

    EXPECT_EQ(loaded.nickname, "Newcomer");
    EXPECT_EQ(loaded.level, 0);
    EXPECT_EQ(loaded.currencies, remote.defaultPlayerData.currencies);
    EXPECT_EQ(loaded.resources, remote.defaultPlayerData.resources);
    EXPECT_EQ(world.Saves(), 0);  // the default is written at the first save only

    // Changes the live record to show that it shares no lists with the remote default, which must
    // still hold two currencies and 5 energy afterwards.
    loaded.currencies.clear();
    loaded.resources.front().amount.value = 0.0f;
    const auto* library = world.remoteController->RemoteInfo();
    ASSERT_NE(library, nullptr);
    EXPECT_EQ(library->defaultPlayerData.currencies.size(), 2u);
    EXPECT_EQ(library->defaultPlayerData.resources.front().amount.value, 5.0f);
}

TEST(PlayerRecordLoading, AStoredRecordIsUsedWhole) {
    PlayerData stored;
    stored.nickname = "Veteran";
    stored.level = 12;
    stored.currencies = {CurrencyData(CommonKeys::CoinKey, 999.0f)};
    stored.resources = {ResourceData(CommonKeys::EnergyKey, Resource<float>(1.0f, 30.0f))};

    PlayerWorld world(SomePlayerRemote(), stored);

    // Nothing is merged in from the remote default: the single currency and the energy maximum of
    // 30 stay as stored.
    EXPECT_EQ(world.dataController->PlayerData(), stored);
}

TEST(PlayerRecordLoading, AnUnreadableStoredRecordGivesTheDefaultAndIsKeptAside) {
    PlayerWorld probe;
    // The text is planted after the world has loaded its own record, so a second controller over
    // the same preferences is needed to read it.
    probe.preferences.SetString(PlayerWorld::KEY, "{not json");
    PlayerDataController controller(*probe.remoteController, probe.dataManager);

    EXPECT_EQ(controller.PlayerData().nickname, "Newcomer");
    // The unreadable text is kept under a key of its own, where a later save of the default under
    // KEY does not overwrite it.
    EXPECT_EQ(
        probe.preferences.GetString(Modules::Data::Managers::DataManager::UnreadableKey(PlayerWorld::KEY)),
        "{not json");
}

TEST(PlayerRecordLoading, AStoredRecordWithWholeNumbersWrittenAsFloatsIsUsedAndNotKeptAside) {
    // As another writer of the same format may store them: every integer (the level, the
    // keys' ids and values) written as a float.
    PlayerWorld probe;
    // The key 0.0/1.0 has to be read as experience and 1.0/0.0 as energy, the same keys as when
    // written as integers.
    probe.preferences.SetString(
        PlayerWorld::KEY,
        R"({"nickname":"Veteran","level":12.0,)"
        R"("currencies":[{"key":{"id":0.0,"value":1.0},"value":40.0}],)"
        R"("resources":[{"key":{"id":1.0,"value":0.0},"amount":{"value":2.0,"max":30.0}}]})");
    PlayerDataController controller(*probe.remoteController, probe.dataManager);

    PlayerData expected;
    expected.nickname = "Veteran";
    expected.level = 12;
    expected.currencies = {CurrencyData(CommonKeys::ExperienceKey, 40.0f)};
    expected.resources = {ResourceData(CommonKeys::EnergyKey, Resource<float>(2.0f, 30.0f))};
    EXPECT_EQ(controller.PlayerData(), expected);
    // No copy was set aside, so the text was accepted as readable and not replaced by the default.
    EXPECT_FALSE(
        probe.preferences.HasKey(Modules::Data::Managers::DataManager::UnreadableKey(PlayerWorld::KEY)));
}

TEST(PlayerRecordLoading, WithoutTheRemotePlayerSettingsTheRecordCannotBeBuilt) {
    // std::nullopt leaves the remote side without player settings; the remote controller then
    // answers null, and it is the data controller's constructor that throws.
    Support::Game::RemoteWorld remote(std::nullopt);
    PlayerRemoteController remoteController(*remote.remoteManager);
    Support::Game::CountingPreferences preferences;
    Modules::Data::Managers::DataManager dataManager(
        std::make_shared<const Modules::Data::Settings::DataSettings>(
            Modules::Data::Settings::JsonType::Engine, false, false),
        preferences);

    EXPECT_EQ(remoteController.RemoteInfo(), nullptr);
    try {
        PlayerDataController controller(remoteController, dataManager);
        // Reached only if the constructor did not throw; FAIL ends the test there.
        FAIL() << "a player record was built without its default";
    } catch (const Common::Errors::MissingRemoteInfoError& error) {
        EXPECT_EQ(error.RemoteKey(), "player_remote_key");
        EXPECT_NE(std::string(error.what()).find("PlayerRemoteInfo"), std::string::npos);
    }
}

TEST(PlayerRecordSaving, SaveAndDisposeWriteTheLiveRecord) {
    PlayerWorld world;
    // PlayerData() returns a reference, so this assignment changes the very record that Save
    // writes.
    world.dataController->PlayerData().level = 4;

    world.dataController->Save();
    EXPECT_EQ(world.Stored().level, 4);

    world.dataController->PlayerData().nickname = "Later";
    world.dataController->Dispose();
    EXPECT_EQ(world.Stored().nickname, "Later");
    // One write from Save and one from Dispose; changing the record in between does not write by
    // itself.
    EXPECT_EQ(world.Saves(), 2);
}

TEST(PlayerRemoteSettings, TheControllerKeepsTheRemoteDefaultsOwnRecord) {
    PlayerWorld world;

    const Player::Configs::PlayerRemoteInfo* fetched = nullptr;
    ASSERT_TRUE(world.remote.remoteManager->TryFetch(fetched));
    // Compares addresses: the controller passes on the manager's own object, not an equal copy.
    EXPECT_EQ(world.remoteController->RemoteInfo(), fetched);
    EXPECT_EQ(fetched->experienceToIncreaseLevel, 100.0f);
}

TEST(PlayerNickname, StartUpReadsItAndSettingItStoresEvenAnEmptyText) {
    PlayerWorld world;
    PlayerNicknameController nickname(*world.dataController);
    // Until Execute has run the nickname is empty, even though the record is already loaded.
    EXPECT_EQ(nickname.Nickname(), "");

    nickname.Execute();
    EXPECT_EQ(nickname.Nickname(), "Newcomer");

    nickname.SetNickname("");
    EXPECT_EQ(nickname.Nickname(), "");
    EXPECT_EQ(world.dataController->PlayerData().nickname, "");
    EXPECT_EQ(world.Stored().nickname, "");
    // Only SetNickname saved; reading the name in Execute wrote nothing.
    EXPECT_EQ(world.Saves(), 1);

    // Letters outside ASCII must come back unchanged from the stored text.
    nickname.SetNickname("Zoë 火");
    EXPECT_EQ(world.Stored().nickname, "Zoë 火");
}

TEST(PlayerSettingsAsset, StartUpFindsItInTheLibraryOrLeavesItNull) {
    Modules::Common::ScriptableLibrary library;
    Modules::Configurations::Managers::ConfigurationsManager configurations(library);
    PlayerConfigController missing(configurations);
    missing.Execute();
    // With an empty library the lookup leaves null and does not throw.
    EXPECT_EQ(missing.Config(), nullptr);

    auto asset = std::make_shared<const Player::Configs::PlayerConfigurationSO>();
    // The asset is added after the configurations manager was built, so finding it below shows
    // that the library is consulted at the time of the lookup.
    library.variants.push_back(asset);
    PlayerConfigController found(configurations);
    EXPECT_EQ(found.Config(), nullptr);
    found.Execute();
    EXPECT_EQ(found.Config(), asset.get());
}

}  // namespace
