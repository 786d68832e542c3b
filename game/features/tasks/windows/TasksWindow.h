#pragma once

#include <memory>

#include "framework/ui/windows/Window.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ObjectTemplate.h"

namespace Platform {
class GameObject;
}
namespace DailyRewards::View {
class DailyRewardView;
}
namespace Tasks::View {
class TaskView;
}

namespace Tasks::Windows {

// The tasks window: a strip of daily-reward cards on top and the task rows below,
// each made from its template under its own container, after those made before. It
// starts hidden, as every window.
class TasksWindow : public Modules::UI::Windows::Window {
public:
    // A new task row; null when the row template or its container is missing.
    View::TaskView* CreateTaskView();
    // A new daily-reward card; null when the card template or its container is missing.
    DailyRewards::View::DailyRewardView* CreateDailyRewardView();

    // Scene data, set when the window's object is built.
    void SetDailyRewardViewTemplate(std::shared_ptr<const Platform::ObjectTemplate> cardTemplate);
    void SetDailyRewardsContainer(Platform::GameObject& container);
    void SetTasksContainer(Platform::GameObject& container);
    void SetTaskViewTemplate(std::shared_ptr<const Platform::ObjectTemplate> rowTemplate);

private:
    std::shared_ptr<const Platform::ObjectTemplate> dailyRewardViewTemplate_;
    Platform::Handle<Platform::GameObject> dailyRewardsContainer_;
    Platform::Handle<Platform::GameObject> tasksContainer_;
    std::shared_ptr<const Platform::ObjectTemplate> taskViewTemplate_;
};

}  // namespace Tasks::Windows
