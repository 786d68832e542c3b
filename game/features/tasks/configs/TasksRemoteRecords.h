#pragma once

#include "framework/services/remote/RemoteRecordTypes.h"

namespace Tasks::Configs {

// Registers the tasks' remote record (TasksRemoteInfo) under its TYPE_TAG, so that the
// remote library's entries can name it.
void RegisterRemoteRecords(Modules::Remote::Settings::RemoteRecordTypes& records);

}  // namespace Tasks::Configs
