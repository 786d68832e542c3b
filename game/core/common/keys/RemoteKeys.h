#pragma once

#include <string_view>

namespace Common::Keys {

// The key of every remote record, the same text its record class is marked with.
class RemoteKeys final {
public:
    RemoteKeys() = delete;

    // Reserved; no record uses it.
    static constexpr std::string_view SHOP_REMOTE_KEY = "shop_remote_key";
    static constexpr std::string_view ROULETTE_REMOTE_KEY = "roulette_remote_key";
    static constexpr std::string_view PLAYER_REMOTE_KEY = "player_remote_key";
    static constexpr std::string_view DAILY_REWARDS_REMOTE_KEY = "daily_rewards_remote_key";
    static constexpr std::string_view TASKS_REMOTE_KEY = "tasks_remote_key";
    static constexpr std::string_view STORE_REMOTE_KEY = "store_remote_key";
};

}  // namespace Common::Keys
