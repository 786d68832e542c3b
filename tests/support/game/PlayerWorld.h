#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/services/data/DataManager.h"
#include "framework/services/remote/JsonLibrary.h"
#include "framework/services/remote/RemoteManager.h"
#include "framework/services/remote/RemoteSettings.h"
#include "game/core/common/keys/SaveKeys.h"
#include "game/core/items/CurrencyFactory.h"
#include "game/core/player/configs/PlayerRemoteInfo.h"
#include "game/core/player/controllers/PlayerCurrencyController.h"
#include "game/core/player/controllers/PlayerDataController.h"
#include "game/core/player/controllers/PlayerRemoteController.h"
#include "game/core/player/data/PlayerData.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/prefs/MemoryPreferences.h"
#include "platform/serialization/EngineJsonWriter.h"
#include "platform/serialization/JsonReader.h"
#include "support/game/CurrencyLibrary.h"

namespace Support::Game {

// A preferences store in memory that counts the writes of each key.
class CountingPreferences : public Platform::Preferences {
public:
    bool HasKey(std::string_view key) const override { return store_.HasKey(key); }
    std::string GetString(std::string_view key) const override { return store_.GetString(key); }
    void SetString(std::string_view key, std::string_view value) override {
        ++writes_[std::string(key)];
        store_.SetString(key, value);
    }
    int GetInt(std::string_view key) const override { return store_.GetInt(key); }
    void SetInt(std::string_view key, int value) override {
        ++writes_[std::string(key)];
        store_.SetInt(key, value);
    }

    // How many times `key` was written.
    int Writes(std::string_view key) const {
        const auto found = writes_.find(key);
        return found == writes_.end() ? 0 : found->second;
    }

private:
    Platform::MemoryPreferences store_;
    std::map<std::string, int, std::less<>> writes_;
};

// A remote library holding `remoteInfo` (or nothing), and the remote manager over it.
struct RemoteWorld {
    explicit RemoteWorld(std::optional<Player::Configs::PlayerRemoteInfo> remoteInfo) {
        auto library = std::make_shared<Modules::Remote::Settings::JsonLibrary>();
        if (remoteInfo) {
            library->Defaults.push_back(Modules::Remote::Settings::RemoteDefault::Of(std::move(*remoteInfo)));
        }
        remoteManager = std::make_unique<Modules::Remote::Managers::RemoteManager>(
            std::move(library), std::make_shared<const Modules::Remote::Settings::RemoteSettings>(),
            std::vector<Modules::Remote::Interfaces::IRemotable*>{}, queue);
    }

    Platform::MainThreadQueue queue;
    std::unique_ptr<Modules::Remote::Managers::RemoteManager> remoteManager;
};

// The remote player settings of most tests: 100 experience a level, a new player with
// 0 coins and 0 experience, 5 of 10 energy, and no recipes.
inline Player::Configs::PlayerRemoteInfo SomePlayerRemote() {
    using Items::Currency::Data::CurrencyData;
    using Items::Currency::Data::ResourceData;
    Player::Configs::PlayerRemoteInfo remote;
    remote.experienceToIncreaseLevel = 100.0f;
    remote.defaultPlayerData.nickname = "Newcomer";
    remote.defaultPlayerData.currencies = {CurrencyData({0, 0}, 0.0f), CurrencyData({0, 1}, 0.0f)};
    remote.defaultPlayerData.resources = {ResourceData({1, 0}, {5.0f, 10.0f})};
    return remote;
}

// The player feature's records and wallet over an in-memory store, built as the player's
// container builds them: the remote settings, then the record (stored beforehand when
// `stored` is given), then the wallet, which has not run its start-up step yet.
class PlayerWorld {
public:
    explicit PlayerWorld(Player::Configs::PlayerRemoteInfo remoteInfo = SomePlayerRemote(),
                         std::optional<Player::Data::PlayerData> stored = std::nullopt)
        : remote(std::move(remoteInfo)) {
        if (stored) {
            preferences.SetString(KEY, Platform::Serialization::WriteEngineJson(*stored));
        }
        remoteController =
            std::make_unique<Player::Controllers::PlayerRemoteController>(*remote.remoteManager);
        dataController =
            std::make_unique<Player::Controllers::PlayerDataController>(*remoteController, dataManager);
        wallet =
            std::make_unique<Player::Controllers::PlayerCurrencyController>(*dataController, currencyFactory);
    }

    // The record stored under the player's save key now.
    Player::Data::PlayerData Stored() const {
        return Platform::Serialization::ParseJson<Player::Data::PlayerData>(preferences.GetString(KEY));
    }
    // How many times the player's record was saved.
    int Saves() const { return preferences.Writes(KEY); }

    static constexpr std::string_view KEY = Common::Keys::SaveKeys::PLAYER_DATA_SAVE_KEY;

    CountingPreferences preferences;
    Modules::Data::Managers::DataManager dataManager{
        std::make_shared<const Modules::Data::Settings::DataSettings>(
            Modules::Data::Settings::JsonType::Engine, false, false),
        preferences};
    CurrencyLibrary currencies;
    Items::Currency::Factories::CurrencyFactory currencyFactory{currencies.configurationsManager};
    RemoteWorld remote;
    std::unique_ptr<Player::Controllers::PlayerRemoteController> remoteController;
    std::unique_ptr<Player::Controllers::PlayerDataController> dataController;
    std::unique_ptr<Player::Controllers::PlayerCurrencyController> wallet;
};

}  // namespace Support::Game
