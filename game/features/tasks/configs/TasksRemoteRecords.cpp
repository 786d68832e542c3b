#include "game/features/tasks/configs/TasksRemoteRecords.h"

#include <string>

#include "game/features/tasks/configs/TasksRemoteInfo.h"

namespace Tasks::Configs {

// Binds the tasks' record class to its tag in the registry passed in, and keeps no state of its
// own.
void RegisterRemoteRecords(Modules::Remote::Settings::RemoteRecordTypes& records) {
    records.Register<TasksRemoteInfo>(std::string(TasksRemoteInfo::TYPE_TAG));
}

}  // namespace Tasks::Configs
