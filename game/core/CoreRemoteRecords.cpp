/*
 * Registers PlayerRemoteInfo by its tag alone; unlike the asset registrations, no reader function
 * is passed along.
 */
#include "game/core/CoreRemoteRecords.h"

#include <string>

#include "game/core/player/configs/PlayerRemoteInfo.h"

namespace Game {

void RegisterCoreRemoteRecords(Modules::Remote::Settings::RemoteRecordTypes& records) {
    using Player::Configs::PlayerRemoteInfo;
    records.Register<PlayerRemoteInfo>(std::string(PlayerRemoteInfo::TYPE_TAG));
}

}  // namespace Game
