#pragma once

#include <memory>
#include <string_view>

#include "framework/services/data/DataManager.h"
#include "game/features/tasks/data/TasksData.h"
#include "platform/di/Hooks.h"
#include "platform/di/Types.h"

namespace Tasks::Controllers {

// Owns the tasks' saved record: loads it in the initialise hook, saves it on request
// and in the dispose hook, and finds each task's saved entry.
class TasksDataController final : public Platform::DI::IInitializable, public Platform::DI::IDisposable {
public:
    using Interfaces = Platform::DI::Types<Platform::DI::IInitializable, Platform::DI::IDisposable>;
    using Dependencies = Platform::DI::Types<Modules::Data::Managers::DataManager&>;

    explicit TasksDataController(Modules::Data::Managers::DataManager& dataManager)
        : dataManager_(dataManager) {}

    // Loads the record stored under "tasks_save_key"; an empty list when none is stored
    // or it cannot be read.
    void Load();
    // Writes the record under "tasks_save_key".
    void Save();

    void Initialize() override { Load(); }
    void Dispose() override { Save(); }

    // The first saved entry of kind T whose guid is `key` (an exact comparison);
    // without one, `def` is appended, the record saved, and `def` given. Entries of
    // another kind with the same guid, and entries no task names, stay as they are.
    template <class T>
    std::shared_ptr<T> GetTaskData(std::string_view key, std::shared_ptr<T> def) {
        for (const auto& entry : data_.taskDatas) {
            if (auto match = std::dynamic_pointer_cast<T>(entry); match != nullptr && match->guid == key) {
                return match;
            }
        }
        data_.taskDatas.push_back(def);
        Save();
        return def;
    }

    Data::TasksData& Data() { return data_; }
    const Data::TasksData& Data() const { return data_; }

private:
    Modules::Data::Managers::DataManager& dataManager_;
    Data::TasksData data_;
};

}  // namespace Tasks::Controllers
