#pragma once

#include <string_view>

namespace Common::Keys {

// The key of every saved record in the preferences store.
class SaveKeys final {
public:
    SaveKeys() = delete;

    static constexpr std::string_view PLAYER_DATA_SAVE_KEY = "player_data_save_key";
    static constexpr std::string_view SETTINGS_DATA_SAVE_KEY = "settings_data_save_key";
    // Reserved; no record is saved under it.
    static constexpr std::string_view TUTORIALS_DATA_SAVE_KEY = "tutorials_data_save_key";
    static constexpr std::string_view GAME_DATA_SAVE_KEY = "game_data_save_key";
    static constexpr std::string_view DAILY_REWARDS_SAVE_KEY = "daily_rewards_save_key";
    static constexpr std::string_view TASKS_SAVE_KEY = "tasks_save_key";
    static constexpr std::string_view ROULETTE_SAVE_KEY = "roulette_save_key";
};

}  // namespace Common::Keys
