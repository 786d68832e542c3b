#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "framework/services/remote/AddToRemoteAttribute.h"
#include "game/core/common/keys/RemoteKeys.h"
#include "game/core/items/CurrencyData.h"
#include "game/features/rewards/configs/RewardEntry.h"
#include "platform/serialization/Field.h"
#include "platform/serialization/Json.h"
#include "platform/serialization/Polymorphic.h"

namespace Tasks::Configs {

// One configured task. Entries are held polymorphically, each written under its
// "$type" tag. `saveGuid` names the task's saved entry: it is written in the data
// with the entry and never made up when the record is read.
class TaskRemoteInfo {
public:
    virtual ~TaskRemoteInfo() = 0;

    std::string label;                     // the row's text; may span lines
    std::string saveGuid;                  // the task's identity in the saved record
    Rewards::Configs::RewardEntry reward;  // granted by a claim; may be null

    static constexpr auto Fields() {
        using Platform::Serialization::Field;
        return std::tuple{Field{"label", &TaskRemoteInfo::label},
                          Field{"saveGuid", &TaskRemoteInfo::saveGuid},
                          Field{"reward", &TaskRemoteInfo::reward}};
    }

protected:
    TaskRemoteInfo() = default;
    TaskRemoteInfo(const TaskRemoteInfo&) = default;
    TaskRemoteInfo& operator=(const TaskRemoteInfo&) = default;
};

inline TaskRemoteInfo::~TaskRemoteInfo() = default;

// The base of the tasks that count progress towards a target.
class FillTaskRemoteInfo : public TaskRemoteInfo {
public:
    ~FillTaskRemoteInfo() override = 0;

protected:
    FillTaskRemoteInfo() = default;
    FillTaskRemoteInfo(const FillTaskRemoteInfo&) = default;
    FillTaskRemoteInfo& operator=(const FillTaskRemoteInfo&) = default;
};

inline FillTaskRemoteInfo::~FillTaskRemoteInfo() = default;

// Earn an amount of one currency. Stored as {"$type": "CurrencyTaskRemoteInfo", "label",
// "saveGuid", "reward", "currency": {"key", "value": the target}}.
class CurrencyTaskRemoteInfo : public FillTaskRemoteInfo {
public:
    Items::Currency::Data::CurrencyData currency;

    static constexpr auto Fields() {
        using Platform::Serialization::Field;
        return std::tuple_cat(TaskRemoteInfo::Fields(),
                              std::tuple{Field{"currency", &CurrencyTaskRemoteInfo::currency}});
    }
};

// Share the game a number of times. Stored as {"$type": "ShareTaskRemoteInfo", "label",
// "saveGuid", "reward", "shareUrl", "count"}. `shareUrl` is carried, never read: what is
// shared is the game's own text and store-page link, never remote data.
class ShareTaskRemoteInfo : public FillTaskRemoteInfo {
public:
    std::string shareUrl;
    std::int32_t count = 0;  // the successful shares needed

    static constexpr auto Fields() {
        using Platform::Serialization::Field;
        return std::tuple_cat(TaskRemoteInfo::Fields(),
                              std::tuple{Field{"shareUrl", &ShareTaskRemoteInfo::shareUrl},
                                         Field{"count", &ShareTaskRemoteInfo::count}});
    }
};

// Rate the game in the rate-us dialog. Stored as {"$type": "RateUsRemoteInfo", "label",
// "saveGuid", "reward"}.
class RateUsRemoteInfo : public TaskRemoteInfo {
public:
    static constexpr auto Fields() { return TaskRemoteInfo::Fields(); }
};

// Every class that may stand where a TaskRemoteInfo is held.
constexpr auto PolymorphicSubtypes(std::type_identity<TaskRemoteInfo>) {
    using Platform::Serialization::Subtype;
    return std::tuple{Subtype<CurrencyTaskRemoteInfo>{"CurrencyTaskRemoteInfo"},
                      Subtype<ShareTaskRemoteInfo>{"ShareTaskRemoteInfo"},
                      Subtype<RateUsRemoteInfo>{"RateUsRemoteInfo"}};
}

// One task of the remote list, read so that one bad entry spoils only itself: an entry
// that is null or cannot be read (an unknown "$type", a member of the wrong kind) holds
// no task and keeps the reason; the record around it still loads. Stored as the task
// itself (or null).
struct TaskEntry {
    std::shared_ptr<TaskRemoteInfo> data;  // null when the entry is null or unreadable
    std::string readError;                 // why it could not be read; empty otherwise

    TaskEntry() = default;
    explicit TaskEntry(std::shared_ptr<TaskRemoteInfo> task) : data(std::move(task)) {}
};

void to_json(Platform::Serialization::Json& json, const TaskEntry& entry);
// Never throws for a malformed entry (see TaskEntry).
void from_json(const Platform::Serialization::Json& json, TaskEntry& entry);

// The tasks' remote settings: the tasks, in row order.
struct TasksRemoteInfo {
    static constexpr Modules::Remote::Attributes::AddToRemoteAttribute addToRemote{
        Common::Keys::RemoteKeys::TASKS_REMOTE_KEY};
    // The tag that names the record's class in the remote library.
    static constexpr std::string_view TYPE_TAG = "TasksRemoteInfo";

    std::vector<TaskEntry> TaskRemoteInfos;

    static constexpr auto Fields() {
        using Platform::Serialization::Field;
        return std::tuple{Field{"TaskRemoteInfos", &TasksRemoteInfo::TaskRemoteInfos}};
    }
};

}  // namespace Tasks::Configs
