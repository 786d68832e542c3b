#pragma once

#include "framework/services/remote/RemoteRecordTypes.h"

namespace DailyRewards::Configs {

// Registers the streak's remote record (DailyRewardsRemoteInfo) under its TYPE_TAG, so
// that the remote library's entries can name it.
void RegisterRemoteRecords(Modules::Remote::Settings::RemoteRecordTypes& records);

}  // namespace DailyRewards::Configs
