/*
 * Loads the player's record during construction, so whoever receives this controller can read it
 * at once, and writes the whole record back on each save.
 */
#include "game/core/player/controllers/PlayerDataController.h"

#include <string>

#include "game/core/common/errors/MissingRemoteInfoError.h"
#include "game/core/common/keys/SaveKeys.h"

namespace Player::Controllers {

namespace {

using Common::Keys::SaveKeys;

// The record of a player who has none saved.
Data::PlayerData DefaultRecord(const PlayerRemoteController& playerRemoteController) {
    const Configs::PlayerRemoteInfo* remoteInfo = playerRemoteController.RemoteInfo();
    if (remoteInfo == nullptr) {
        throw Common::Errors::MissingRemoteInfoError(Configs::PlayerRemoteInfo::TYPE_TAG,
                                                     Configs::PlayerRemoteInfo::addToRemote.searchName);
    }
    // The record is returned by value, so later changes to the live one do not touch the default
    // in the remote settings.
    return remoteInfo->defaultPlayerData.Copy();
}

}  // namespace

PlayerDataController::PlayerDataController(PlayerRemoteController& playerRemoteController,
                                           Modules::Data::Managers::DataManager& dataManager)
    : dataManager_(dataManager), playerRemoteController_(playerRemoteController) {
    // The default is an argument and is therefore built before the load, so missing remote
    // settings throw even when a record is stored.
    playerData_ = dataManager_.Load(SaveKeys::PLAYER_DATA_SAVE_KEY, DefaultRecord(playerRemoteController_));
}

void PlayerDataController::Save() {
    dataManager_.Save(SaveKeys::PLAYER_DATA_SAVE_KEY, playerData_);
}

void PlayerDataController::Dispose() {
    Save();
}

}  // namespace Player::Controllers
