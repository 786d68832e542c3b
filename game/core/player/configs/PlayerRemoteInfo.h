#pragma once

#include <string_view>
#include <tuple>
#include <vector>

#include "framework/services/remote/AddToRemoteAttribute.h"
#include "game/core/common/keys/RemoteKeys.h"
#include "game/core/player/configs/PlayerMiningRemoteInfo.h"
#include "game/core/player/data/PlayerData.h"
#include "platform/serialization/Field.h"

namespace Player::Configs {

// The player's remote settings: the experience that fills a level (the same for every
// level), the profile of a player who has none saved, and the mining recipes in the
// order they run.
struct PlayerRemoteInfo {
    static constexpr Modules::Remote::Attributes::AddToRemoteAttribute addToRemote{
        Common::Keys::RemoteKeys::PLAYER_REMOTE_KEY};
    // The tag that names the record's class in the remote library.
    static constexpr std::string_view TYPE_TAG = "PlayerRemoteInfo";

    float experienceToIncreaseLevel = 0.0f;
    Data::PlayerData defaultPlayerData;
    std::vector<PlayerMiningRemoteInfo> miningRemoteInfos;

    friend bool operator==(const PlayerRemoteInfo&, const PlayerRemoteInfo&) = default;

    static constexpr auto Fields() {
        using Platform::Serialization::Field;
        return std::tuple{Field{"experienceToIncreaseLevel", &PlayerRemoteInfo::experienceToIncreaseLevel},
                          Field{"defaultPlayerData", &PlayerRemoteInfo::defaultPlayerData},
                          Field{"miningRemoteInfos", &PlayerRemoteInfo::miningRemoteInfos}};
    }
};

}  // namespace Player::Configs
