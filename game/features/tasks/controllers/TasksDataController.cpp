/*
 * Moves the whole task list between memory and one storage key: a load replaces the list in
 * memory, and a save writes every entry, not just the changed one.
 */
#include "game/features/tasks/controllers/TasksDataController.h"

#include "game/core/common/keys/SaveKeys.h"

namespace Tasks::Controllers {

using Common::Keys::SaveKeys;

void TasksDataController::Load() {
    data_ = dataManager_.Load(SaveKeys::TASKS_SAVE_KEY, Data::TasksData());
}

void TasksDataController::Save() {
    dataManager_.Save(SaveKeys::TASKS_SAVE_KEY, data_);
}

}  // namespace Tasks::Controllers
