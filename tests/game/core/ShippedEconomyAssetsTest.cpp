// The editor data of the economy as shipped: the configuration library and its assets,
// and the remote defaults, loaded from the repository's files as the game loads them.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <utility>

#include "framework/core/common/settings/ScriptableLibrary.h"
#include "framework/core/common/settings/SettingsAssetTypes.h"
#include "framework/core/configurations/ConfigurationsManager.h"
#include "framework/services/remote/JsonLibrary.h"
#include "framework/services/remote/RemoteAssetTypes.h"
#include "framework/services/remote/RemoteManager.h"
#include "framework/services/remote/RemoteSettings.h"
#include "game/core/CoreAssetTypes.h"
#include "game/core/CoreRemoteRecords.h"
#include "game/core/common/keys/CommonKeys.h"
#include "game/core/items/CurrencyConfigurationSO.h"
#include "game/core/items/CurrencyFactory.h"
#include "game/core/modifications/ModificationsConfigurationSO.h"
#include "game/core/player/configs/PlayerConfigurationSO.h"
#include "game/core/player/configs/PlayerRemoteInfo.h"
#include "game/core/player/controllers/PlayerCurrencyController.h"
#include "game/core/player/controllers/PlayerDataController.h"
#include "game/core/player/controllers/PlayerMiningController.h"
#include "game/core/player/controllers/PlayerRemoteController.h"
#include "game/features/alerts/configs/AlertsAssetTypes.h"
#include "game/features/dailyrewards/configs/DailyRewardsRemoteRecords.h"
#include "game/features/mining/view/AmountTexts.h"
#include "game/features/roulette/configs/RouletteAssetTypes.h"
#include "game/features/settings/configs/SettingsAssetTypes.h"
#include "game/features/settings/configs/SettingsConfigurationSO.h"
#include "game/features/store/configs/StoreRemoteRecords.h"
#include "game/features/tasks/configs/TasksRemoteRecords.h"
#include "platform/assets/AssetLoader.h"
#include "platform/engine/MainThreadQueue.h"
#include "support/LoopFixture.h"
#include "support/SourceDirectory.h"
#include "support/game/PlayerWorld.h"

namespace {

using Common::Keys::CommonKeys;
using Items::Currency::Configs::CurrencyConfigurationSO;
using Items::Currency::Data::CurrencyData;
using Items::Currency::Data::ResourceData;
using Modules::Common::Resource;
using Modules::Common::ScriptableLibrary;
using Modules::Configurations::Managers::ConfigurationsManager;
using Modules::Remote::Settings::JsonLibrary;
using Player::Configs::PlayerRemoteInfo;

// Checks the economy's asset files as shipped, read from the repository through the real loader
// rather than from test copies. ShippedTypes tells that loader which asset and record types it can
// build; the fixture then loads the library and the remote defaults, and the tests look things up
// through ConfigurationsManager and RemoteManager. The first tests check what the data holds, then
// the mining recipes are replayed as plain sums, and at the end through the real wallet and mining
// controllers. An edit to the assets alone can therefore fail a test here.
Platform::AssetTypes ShippedTypes() {
    Platform::AssetTypes types;
    Modules::Common::RegisterSettingsAssetTypes(types);
    Game::RegisterCoreAssetTypes(types);
    Alerts::Configs::RegisterAlertsAssetTypes(types);
    Settings::Configs::RegisterSettingsAssetTypes(types);
    Roulette::Configs::RegisterAssetTypes(types);
    // The remote record types are collected first and handed over in one move at the end. A
    // feature's records have to be added before that move, or the remote asset types are
    // registered without them.
    Modules::Remote::Settings::RemoteRecordTypes records;
    Game::RegisterCoreRemoteRecords(records);
    Roulette::Configs::RegisterRemoteRecords(records);
    Store::Configs::RegisterRemoteRecords(records);
    DailyRewards::Configs::RegisterRemoteRecords(records);
    Tasks::Configs::RegisterRemoteRecords(records);
    Modules::Remote::Settings::RegisterRemoteAssetTypes(types, std::move(records));
    return types;
}

// The shipped library and remote defaults, and the lookups the game makes in them.
class ShippedEconomy : public Support::LoopTest {
protected:
    // The order of these members matters, as each is built from ones above it: the loader reads
    // the library, the configurations are made from *library, and the remote manager needs both
    // the loader and the queue. They are destroyed in reverse order.
    Platform::AssetLoader loader{Testing::SourceDirectory() / "assets", ShippedTypes()};
    std::shared_ptr<const ScriptableLibrary> library =
        loader.Load<ScriptableLibrary>("settings/ScriptableLibrary.json");
    ConfigurationsManager configurations{*library};
    Platform::MainThreadQueue queue;
    // Built over the shipped defaults with default-made settings and an empty list of remotables.
    Modules::Remote::Managers::RemoteManager remoteManager{
        loader.Load<JsonLibrary>("remote/JsonLibrary.json"),
        std::make_shared<const Modules::Remote::Settings::RemoteSettings>(),
        std::vector<Modules::Remote::Interfaces::IRemotable*>{}, queue};

    // The type of the pointer selects the record, so the shipped defaults must hold a
    // PlayerRemoteInfo. The check is an EXPECT because gtest's ASSERT macros return without a
    // value and do not compile in a function that returns one.
    const PlayerRemoteInfo& Remote() {
        const PlayerRemoteInfo* remote = nullptr;
        EXPECT_TRUE(remoteManager.TryFetch(remote));
        return *remote;
    }
};

TEST_F(ShippedEconomy, TheLibraryListsTheEconomysConfigurationAssets) {
    // Covers every entry of the library, including those that no lookup below asks for.
    for (const auto& variant : library->variants) {
        EXPECT_NE(variant, nullptr);
    }
    const CurrencyConfigurationSO* currencies = nullptr;
    const Player::Configs::PlayerConfigurationSO* player = nullptr;
    const Modifications::Configs::ModificationsConfigurationSO* modifications = nullptr;
    // Only this lookup is an ASSERT, because its pointer is dereferenced below; the other two are
    // merely looked up, so both can report in one run.
    ASSERT_TRUE(configurations.TryGetConfiguration(currencies));
    EXPECT_TRUE(configurations.TryGetConfiguration(player));
    EXPECT_TRUE(configurations.TryGetConfiguration(modifications));
    // An exact count: adding or removing a currency configuration in the assets means changing
    // this number too.
    EXPECT_EQ(currencies->CurrencyConfigs().size(), 3u);
}

TEST_F(ShippedEconomy, TheLibraryHoldsTheSettingsConfigurationWithAnHttpsPrivacyLink) {
    const Settings::Configs::SettingsConfigurationSO* settings = nullptr;
    ASSERT_TRUE(configurations.TryGetConfiguration(settings));
    EXPECT_THAT(settings->PrivacyPolicyUrl(), ::testing::StartsWith("https://"));
    EXPECT_GT(settings->PrivacyPolicyUrl().size(), std::string("https://").size());
}

TEST_F(ShippedEconomy, TheRemoteDefaultsHoldThePlayerSettingsUnderTheirRemoteKey) {
    const auto& defaults = loader.Load<JsonLibrary>("remote/JsonLibrary.json")->Defaults;
    int players = 0;
    for (const auto& entry : defaults) {
        // As gives null for an entry that holds another kind of record, so only player records are
        // counted. The final count of one rules out both a missing record and a duplicate.
        if (entry.As<PlayerRemoteInfo>() != nullptr) {
            ++players;
            EXPECT_EQ(entry.RemoteKey(), "player_remote_key");
        }
    }
    EXPECT_EQ(players, 1);
    EXPECT_GT(Remote().experienceToIncreaseLevel, 0.0f);
}

TEST_F(ShippedEconomy, ANewPlayerStartsWithNothingEarnedAndFullEnergy) {
    const Player::Data::PlayerData& start = Remote().defaultPlayerData;

    EXPECT_FALSE(start.nickname.empty());
    EXPECT_EQ(start.level, 0);
    // Compares whole lists, so the order counts as well as the content: coins first, then
    // experience.
    EXPECT_EQ(start.currencies, (std::vector{CurrencyData(CommonKeys::CoinKey, 0.0f),
                                             CurrencyData(CommonKeys::ExperienceKey, 0.0f)}));
    // Stops the test on an empty list, since front() below needs an element.
    ASSERT_EQ(start.resources.size(), 1u);
    EXPECT_EQ(start.resources.front().key, CommonKeys::EnergyKey);
    EXPECT_GT(start.resources.front().amount.max, 0.0f);
    EXPECT_EQ(start.resources.front().amount.value, start.resources.front().amount.max);
}

TEST_F(ShippedEconomy, MiningRefillsEnergyAndPaysCoinsForFreeOnlyInConfiguredKeys) {
    // The lambda returns by value, so this is a copy of the configurations; binding it to a const
    // reference keeps it alive to the end of the test.
    const auto& configs = [&] {
        const CurrencyConfigurationSO* currencies = nullptr;
        configurations.TryGetConfiguration(currencies);
        return currencies->CurrencyConfigs();
    }();
    bool refillsEnergy = false;
    bool paysCoins = false;
    for (const auto& recipe : Remote().miningRemoteInfos) {
        // Free means that the recipe takes neither currencies nor resources, so a player who owns
        // nothing can still run it.
        const bool free = recipe.currenciesToRemove.empty() && recipe.resourcesToRemove.empty();
        for (const auto& gain : recipe.currenciesToAdd) {
            EXPECT_TRUE(configs.contains(gain.key));
            // One free recipe that pays coins is enough to set the flag, and later recipes cannot
            // clear it. The key check above applies to paid recipes as well.
            paysCoins = paysCoins || (free && gain.key == CommonKeys::CoinKey && gain.value > 0.0f);
        }
        for (const auto& gain : recipe.resourcesToAdd) {
            EXPECT_TRUE(configs.contains(gain.key));
            // A free gain must bring at least one whole unit: 0.5 energy would leave the flag
            // false.
            refillsEnergy =
                refillsEnergy || (free && gain.key == CommonKeys::EnergyKey && gain.amount.value >= 1.0f);
        }
    }
    EXPECT_TRUE(refillsEnergy);
    EXPECT_TRUE(paysCoins);
}

TEST_F(ShippedEconomy, AnHourOfMiningKeepsTheShownBalancesTheExactSumsOfTheirGains) {
    // Each currency's balance added up in the wallet's single precision, beside
    // the exact sum: a gain without an exact binary value (0.1) drifts, and the
    // home screen then shows noise such as "50.100" or "359.991".
    std::map<std::pair<int, int>, std::pair<float, double>> balances;
    // Each recipe is applied once per simulated second and its costs are ignored, so the balances
    // are sums of gains alone.
    for (int second = 1; second <= 3600; ++second) {
        for (const auto& recipe : Remote().miningRemoteInfos) {
            for (const auto& gain : recipe.currenciesToAdd) {
                // The first use of a key creates a pair of zeros; both names refer into the map,
                // so the additions below are kept.
                auto& [held, exact] = balances[{gain.key.id, gain.key.value}];
                held += gain.value;
                // Widens the float that was loaded, so the two sums differ only by the rounding of
                // the additions, not by how 0.1 was first stored.
                exact += static_cast<double>(gain.value);
            }
        }
        for (const auto& [key, balance] : balances) {
            // Compares the shown texts, so a drift too small to be displayed passes. Checking
            // every second makes the failure name the first one that goes wrong.
            ASSERT_EQ(Mining::View::AmountTexts::Currency(balance.first),
                      Mining::View::AmountTexts::Currency(static_cast<float>(balance.second)))
                << "currency (" << key.first << ", " << key.second << ") after " << second << " s";
        }
    }
    // Without any gains the loops above would compare nothing and pass.
    EXPECT_FALSE(balances.empty());
}

TEST_F(ShippedEconomy, ANewPlayersWalletHoldsEveryDefaultBalanceAndAnEmptiedEnergyComesBackByMining) {
    Support::Game::CountingPreferences preferences;
    Modules::Data::Managers::DataManager dataManager(
        std::make_shared<const Modules::Data::Settings::DataSettings>(
            Modules::Data::Settings::JsonType::Engine, true, false),
        preferences);
    Items::Currency::Factories::CurrencyFactory factory(configurations);
    Player::Controllers::PlayerRemoteController remote(remoteManager);
    Player::Controllers::PlayerDataController data(remote, dataManager);
    Player::Controllers::PlayerCurrencyController wallet(data, factory);
    Player::Controllers::PlayerMiningController mining(wallet, remote);
    wallet.Execute();
    // Two currencies and one resource, the same counts as in the default player data.
    ASSERT_EQ(wallet.Currencies().size(), 2u);
    ASSERT_EQ(wallet.Resources().size(), 1u);

    const float full = wallet.Resources().front()->data.amount.max;
    // Energy starts full, so taking its maximum empties it; the refusal of one more unit on the
    // next line confirms that.
    ASSERT_TRUE(wallet.TryRemoveResource(CommonKeys::EnergyKey, full));
    EXPECT_FALSE(wallet.TryRemoveResource(CommonKeys::EnergyKey, 1.0f));
    loop.Add(mining);
    Step(5, 0.25f);
    // The loop belongs to the fixture and outlives this local controller, so it must let go of it
    // before the test ends.
    loop.Remove(mining);

    // The same request was refused above, so its success shows that mining put the energy back.
    EXPECT_TRUE(wallet.TryRemoveResource(CommonKeys::EnergyKey, 1.0f));
    EXPECT_GT(wallet.Currencies().front()->Value(), 0.0f);
}

}  // namespace
