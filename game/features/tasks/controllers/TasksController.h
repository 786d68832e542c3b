#pragma once

#include "framework/core/loop/IExecutable.h"
#include "platform/di/Types.h"

namespace Modules::DI {
class DIManager;
}
namespace Modules::Signals {
class SignalsManager;
}

namespace Tasks::Controllers {

class TasksDataController;
class TasksRemoteController;
class TasksWindowController;

// Builds the task rows once, at start. It first declares RateSignal, once, so that
// every rate-us row only subscribes to it; then, for each entry of the remote record in
// order, finds the task's saved entry by its saveGuid (making one the first time), makes
// a row view in the tasks window and the row's controller: a share, a rate-us or a
// currency row by the entry's kind. An entry that is null, unreadable, of another kind
// or without a saveGuid gets no row and no saved entry, with one error line; two entries
// with the same saveGuid share one saved entry, with a warning. Without a record or a
// window there are no rows, also reported.
class TasksController final : public Modules::Loop::IExecutable {
public:
    using Interfaces = Platform::DI::Types<Modules::Loop::IExecutable>;
    using Dependencies =
        Platform::DI::Types<TasksDataController&, TasksWindowController&, const TasksRemoteController&,
                            Modules::DI::DIManager&, Modules::Signals::SignalsManager&>;

    TasksController(TasksDataController& tasksDataController, TasksWindowController& tasksWindowController,
                    const TasksRemoteController& tasksRemoteController, Modules::DI::DIManager& diManager,
                    Modules::Signals::SignalsManager& signalsManager)
        : tasksDataController_(tasksDataController),
          tasksWindowController_(tasksWindowController),
          tasksRemoteController_(tasksRemoteController),
          diManager_(diManager),
          signalsManager_(signalsManager) {}

    // Builds the rows (see the class comment). Run once.
    void Execute() override;

private:
    TasksDataController& tasksDataController_;
    TasksWindowController& tasksWindowController_;
    const TasksRemoteController& tasksRemoteController_;
    Modules::DI::DIManager& diManager_;
    Modules::Signals::SignalsManager& signalsManager_;
};

}  // namespace Tasks::Controllers
