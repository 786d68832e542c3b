#pragma once

#include "framework/services/remote/RemoteRecordTypes.h"

namespace Game {

// Registers the remote records of the economy (PlayerRemoteInfo) under their TYPE_TAG, so
// that the remote library's entries can name them.
void RegisterCoreRemoteRecords(Modules::Remote::Settings::RemoteRecordTypes& records);

}  // namespace Game
