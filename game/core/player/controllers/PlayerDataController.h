#pragma once

#include "framework/services/data/DataManager.h"
#include "game/core/player/controllers/PlayerRemoteController.h"
#include "game/core/player/data/PlayerData.h"
#include "platform/di/Hooks.h"
#include "platform/di/Types.h"

namespace Player::Controllers {

// Owns the player's saved record: loads it when made, saves it on request and when the
// container is disposed. The wallet, the level and the nickname change the one live
// record in place and save it through here.
class PlayerDataController : public Platform::DI::IDisposable {
public:
    using Interfaces = Platform::DI::Types<Platform::DI::IDisposable>;
    using Dependencies = Platform::DI::Types<PlayerRemoteController&, Modules::Data::Managers::DataManager&>;

    // Loads the record stored under "player_data_save_key"; with none stored (or one that
    // cannot be read) the record is the remote default's nickname and balances at level 0,
    // which is not saved until the first save. Throws Common::Errors::MissingRemoteInfoError
    // when the remote defaults hold no PlayerRemoteInfo to build that default from.
    PlayerDataController(PlayerRemoteController& playerRemoteController,
                         Modules::Data::Managers::DataManager& dataManager);

    // The live record.
    Data::PlayerData& PlayerData() { return playerData_; }
    const Data::PlayerData& PlayerData() const { return playerData_; }

    // Writes the record under "player_data_save_key".
    void Save();

    // Saves the record once more.
    void Dispose() override;

private:
    Modules::Data::Managers::DataManager& dataManager_;
    PlayerRemoteController& playerRemoteController_;
    Data::PlayerData playerData_;
};

}  // namespace Player::Controllers
