#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "framework/core/common/Resource.h"
#include "platform/serialization/Field.h"
#include "platform/serialization/Polymorphic.h"

namespace Tasks::Data {

// The saved state of one task, matched to its remote entry by `guid` (the entry's
// `saveGuid`). Entries are held polymorphically, each written under its "$type" tag.
class TaskData {
public:
    virtual ~TaskData() = 0;

    std::string guid;
    bool isClaimed = false;

    static constexpr auto Fields() {
        using Platform::Serialization::Field;
        return std::tuple{Field{"guid", &TaskData::guid}, Field{"isClaimed", &TaskData::isClaimed}};
    }

protected:
    TaskData() = default;
    explicit TaskData(std::string taskGuid) : guid(std::move(taskGuid)) {}
    TaskData(const TaskData&) = default;
    TaskData& operator=(const TaskData&) = default;
};

inline TaskData::~TaskData() = default;

// Counted progress and its target, the target copied from the remote entry when this
// saved entry was made. Stored as {"$type": "FillTaskData", "guid", "isClaimed",
// "progress": {"value", "max"}}.
class FillTaskData : public TaskData {
public:
    Modules::Common::Resource<std::int32_t> progress;

    FillTaskData() = default;
    FillTaskData(std::string taskGuid, std::int32_t target)
        : TaskData(std::move(taskGuid)), progress(0, target) {}

    static constexpr auto Fields() {
        using Platform::Serialization::Field;
        return std::tuple_cat(TaskData::Fields(), std::tuple{Field{"progress", &FillTaskData::progress}});
    }
};

// Done or not. Stored as {"$type": "SimpleTaskData", "guid", "isClaimed", "isDone"}.
class SimpleTaskData : public TaskData {
public:
    bool isDone = false;

    SimpleTaskData() = default;
    explicit SimpleTaskData(std::string taskGuid) : TaskData(std::move(taskGuid)) {}

    static constexpr auto Fields() {
        using Platform::Serialization::Field;
        return std::tuple_cat(TaskData::Fields(), std::tuple{Field{"isDone", &SimpleTaskData::isDone}});
    }
};

// Every class that may stand where a TaskData is held.
constexpr auto PolymorphicSubtypes(std::type_identity<TaskData>) {
    using Platform::Serialization::Subtype;
    return std::tuple{Subtype<FillTaskData>{"FillTaskData"}, Subtype<SimpleTaskData>{"SimpleTaskData"}};
}

// The tasks' saved record: one entry per task ever built, in the order they were made.
// Stored as {"taskDatas": [entry, ...]}.
struct TasksData {
    std::vector<std::shared_ptr<TaskData>> taskDatas;

    static constexpr auto Fields() {
        using Platform::Serialization::Field;
        return std::tuple{Field{"taskDatas", &TasksData::taskDatas}};
    }
};

}  // namespace Tasks::Data
