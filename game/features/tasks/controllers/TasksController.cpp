/*
 * Turns the remote task list into live rows, pairing each entry with its saved progress, a view
 * and a controller chosen by the entry's runtime type. Execute stops early without a remote record
 * or a window; after that a bad entry costs only its own row, because the loop reports it and goes
 * on. Saved entries come from the data controller, which adds and saves a new one when none
 * matches, so building rows can itself write to storage.
 */
#include "game/features/tasks/controllers/TasksController.h"

#include <memory>
#include <set>
#include <string>

#include "framework/core/configurations/ConfigurationsManager.h"
#include "framework/core/di/DIManager.h"
#include "framework/core/signals/SignalsManager.h"
#include "framework/ui/states/StatesManager.h"
#include "game/core/items/AmountExtensions.h"
#include "game/core/player/managers/PlayerManager.h"
#include "game/features/rewards/managers/RewardsFactory.h"
#include "game/features/rewards/managers/RewardsManager.h"
#include "game/features/tasks/controllers/CurrencyTaskController.h"
#include "game/features/tasks/controllers/RateUsTaskController.h"
#include "game/features/tasks/controllers/ShareTaskController.h"
#include "game/features/tasks/controllers/TasksDataController.h"
#include "game/features/tasks/controllers/TasksRemoteController.h"
#include "game/features/tasks/controllers/TasksWindowController.h"
#include "game/features/tasks/signals/RateSignal.h"
#include "game/features/tasks/view/TaskView.h"
#include "game/features/tasks/windows/TasksWindow.h"
#include "platform/engine/Log.h"
#include "platform/share/ShareSheet.h"

namespace Tasks::Controllers {
namespace {

void ReportRowError(std::size_t index, const std::string& reason) {
    Platform::ReportError("Tasks", "task " + std::to_string(index) + " is left out: " + reason);
}

}  // namespace

void TasksController::Execute() {
    // Comes before the early returns, so the signal is declared even when no row is built.
    signalsManager_.DeclareSignal<Signals::RateSignal>();

    const Configs::TasksRemoteInfo* remoteInfo = tasksRemoteController_.RemoteInfo();
    if (remoteInfo == nullptr) {
        Platform::ReportError("Tasks", "the remote defaults hold no TasksRemoteInfo (\"" +
                                           std::string(Configs::TasksRemoteInfo::addToRemote.searchName) +
                                           "\"); there are no tasks");
        return;
    }
    Windows::TasksWindow* window = tasksWindowController_.Window();
    if (window == nullptr) {
        Platform::ReportError("Tasks", "the windows settings hold no tasks window; there are no tasks");
        return;
    }
    // Holds the guids met in this run only, to spot repeats within the remote list; saved entries
    // play no part in it.
    std::set<std::string> guids;
    for (std::size_t index = 0; index < remoteInfo->TaskRemoteInfos.size(); ++index) {
        const Configs::TaskEntry& entry = remoteInfo->TaskRemoteInfos[index];
        const std::shared_ptr<const Configs::TaskRemoteInfo> info = entry.data;
        if (info == nullptr) {
            ReportRowError(index, entry.readError.empty() ? "the entry is null" : entry.readError);
            continue;
        }
        if (info->saveGuid.empty()) {
            ReportRowError(index, "\"" + info->label + "\" has no saveGuid");
            continue;
        }
        // `insert` gives false in `second` for a repeated guid. The row is still built: if two
        // share tasks with counts 5 and 10 use one new guid, both get the entry made for the
        // first, with target 5.
        if (!guids.insert(info->saveGuid).second) {
            Platform::Log::Warning("Tasks: task " + std::to_string(index) + " (\"" + info->label +
                                   "\") has the saveGuid of an earlier task; they share one saved entry");
        }
        // Stays valid after the cast pointers below are moved away, because `info` keeps the
        // remote entry alive for the whole iteration.
        const std::string& guid = info->saveGuid;
        if (auto share = std::dynamic_pointer_cast<const Configs::ShareTaskRemoteInfo>(info)) {
            // The new FillTaskData is only a fallback. If an entry with this guid was saved with
            // target 5 and the remote count is now 10, the saved one is returned and the target
            // stays 5.
            auto data = tasksDataController_.GetTaskData(
                guid, std::make_shared<Data::FillTaskData>(guid, share->count));
            // A null view skips the `continue` and falls through to the report after the chain; by
            // then the saved entry already exists.
            if (View::TaskView* view = window->CreateTaskView()) {
                diManager_.Instantiate<ShareTaskController>(std::move(share), std::move(data), *view);
                continue;
            }
        } else if (auto rate = std::dynamic_pointer_cast<const Configs::RateUsRemoteInfo>(info)) {
            // The view is made first here but checked only after the data lookup, so as in the
            // other branches the saved entry is made even when the row is not.
            View::TaskView* view = window->CreateTaskView();
            auto data = tasksDataController_.GetTaskData(guid, std::make_shared<Data::SimpleTaskData>(guid));
            if (view != nullptr) {
                diManager_.Instantiate<RateUsTaskController>(std::move(rate), std::move(data), *view);
                continue;
            }
        } else if (auto currency = std::dynamic_pointer_cast<const Configs::CurrencyTaskRemoteInfo>(info)) {
            // Counted progress is held as 32-bit whole numbers, so the remote currency amount is
            // converted before it becomes the target.
            const std::int32_t target =
                Items::Currency::AmountExtensions::ToWholeCurrency(currency->currency.value);
            auto data =
                tasksDataController_.GetTaskData(guid, std::make_shared<Data::FillTaskData>(guid, target));
            if (View::TaskView* view = window->CreateTaskView()) {
                diManager_.Instantiate<CurrencyTaskController>(std::move(currency), std::move(data), *view);
                continue;
            }
        } else {
            ReportRowError(index, "\"" + info->label + "\" is of a kind that has no row");
            continue;
        }
        // Reached only when a known kind got no view, since every other path through the loop body
        // has already continued.
        ReportRowError(index, "the tasks window cannot make a row");
    }
}

}  // namespace Tasks::Controllers
