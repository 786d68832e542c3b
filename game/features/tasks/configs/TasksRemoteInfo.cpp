/*
 * Converts a task entry to and from JSON, turning a ReadError into text kept in the entry instead
 * of letting it escape.
 */
#include "game/features/tasks/configs/TasksRemoteInfo.h"

#include "platform/serialization/JsonDocument.h"
#include "platform/serialization/SerializationError.h"

namespace Tasks::Configs {

void to_json(Platform::Serialization::Json& json, const TaskEntry& entry) {
    json = entry.data ? Platform::Serialization::ToJson(entry.data) : Platform::Serialization::Json(nullptr);
}

void from_json(const Platform::Serialization::Json& json, TaskEntry& entry) {
    // Clears a reused entry first, so neither an old task nor an old error survives this read.
    entry = TaskEntry();
    try {
        entry.data = Platform::Serialization::FromJson<std::shared_ptr<TaskRemoteInfo>>(json);
    } catch (const Platform::Serialization::ReadError& error) {
        entry.readError = error.what();
    }
}

}  // namespace Tasks::Configs
