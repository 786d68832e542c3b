/*
 * Fills the window by instantiating the row and card templates under their containers. Both create
 * methods go through one helper and differ only in the template, container and component type they
 * pass. The setters have to supply a template and its container before the matching create method
 * can give anything but null.
 */
#include "game/features/tasks/windows/TasksWindow.h"

#include <utility>

#include "game/features/dailyrewards/view/DailyRewardView.h"
#include "game/features/tasks/view/TaskView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"

namespace Tasks::Windows {
namespace {

// A new object from `objectTemplate` under `container`, and its component T; null when
// either is missing.
template <class T>
T* Create(Platform::Scene& scene, const std::shared_ptr<const Platform::ObjectTemplate>& objectTemplate,
          Platform::GameObject* container) {
    // Checked before instantiating, so a failed call leaves no new object in the scene.
    if (objectTemplate == nullptr || container == nullptr) {
        return nullptr;
    }
    return scene.Instantiate(*objectTemplate, &container->transform()).GetComponent<T>();
}

}  // namespace

View::TaskView* TasksWindow::CreateTaskView() {
    // The container's handle is resolved on each call, so a container that is gone gives null here
    // instead of a dangling pointer.
    return Create<View::TaskView>(gameObject().scene(), taskViewTemplate_, tasksContainer_.Get());
}

DailyRewards::View::DailyRewardView* TasksWindow::CreateDailyRewardView() {
    return Create<DailyRewards::View::DailyRewardView>(gameObject().scene(), dailyRewardViewTemplate_,
                                                       dailyRewardsContainer_.Get());
}

void TasksWindow::SetDailyRewardViewTemplate(std::shared_ptr<const Platform::ObjectTemplate> cardTemplate) {
    dailyRewardViewTemplate_ = std::move(cardTemplate);
}

void TasksWindow::SetDailyRewardsContainer(Platform::GameObject& container) {
    dailyRewardsContainer_ = container.GetHandle();
}

void TasksWindow::SetTasksContainer(Platform::GameObject& container) {
    tasksContainer_ = container.GetHandle();
}

void TasksWindow::SetTaskViewTemplate(std::shared_ptr<const Platform::ObjectTemplate> rowTemplate) {
    taskViewTemplate_ = std::move(rowTemplate);
}

}  // namespace Tasks::Windows
