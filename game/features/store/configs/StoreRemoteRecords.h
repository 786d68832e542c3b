#pragma once

#include "framework/services/remote/RemoteRecordTypes.h"

namespace Store::Configs {

// Registers the store's remote record (StoreRemoteInfo) under its TYPE_TAG, so that
// the remote library's entries can name it.
void RegisterRemoteRecords(Modules::Remote::Settings::RemoteRecordTypes& records);

}  // namespace Store::Configs
