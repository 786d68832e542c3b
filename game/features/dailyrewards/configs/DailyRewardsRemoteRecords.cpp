/*
 * Ties the streak's settings type to its tag, so that a remote entry naming the tag reads as that
 * type.
 */
#include "game/features/dailyrewards/configs/DailyRewardsRemoteRecords.h"

#include <string>

#include "game/features/dailyrewards/configs/DailyRewardsRemoteInfo.h"

namespace DailyRewards::Configs {

void RegisterRemoteRecords(Modules::Remote::Settings::RemoteRecordTypes& records) {
    records.Register<DailyRewardsRemoteInfo>(std::string(DailyRewardsRemoteInfo::TYPE_TAG));
}

}  // namespace DailyRewards::Configs
