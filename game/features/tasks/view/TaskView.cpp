/*
 * Turns a task state into button visibility and a background sprite through a lookup table, and
 * passes presses of the two buttons on as the row's own events. The setters fill in the table, the
 * bar template and handles to the widgets; OnCreated then connects to whichever buttons are set,
 * and OnDestroyed undoes that. Widgets are looked up through their handles on each use, and one
 * that gives null is skipped.
 */
#include "game/features/tasks/view/TaskView.h"

#include <utility>

#include "game/features/tasks/view/ProgressBarView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Tasks::View {

void TaskView::SetViewState(Models::TaskState state) {
    const auto look = taskViewInfos_.find(state);
    if (look == taskViewInfos_.end()) {
        return;
    }
    // Each widget is checked on its own, so a row without a claim button still gets its go button
    // and sprite updated.
    if (Platform::UI::Button* button = goButton_.Get()) {
        button->gameObject().SetActive(look->second.isGoButtonActive);
    }
    if (Platform::UI::Button* button = claimButton_.Get()) {
        button->gameObject().SetActive(look->second.isClaimButtonActive);
    }
    if (Platform::UI::Image* image = backgroundImage_.Get()) {
        image->SetSprite(look->second.backgroundSprite);
    }
}

ProgressBarView* TaskView::CreateProgressBarView() {
    Platform::GameObject* container = progressBarContainer_.Get();
    if (progressBarViewTemplate_ == nullptr || container == nullptr) {
        return nullptr;
    }
    Platform::GameObject& bar =
        gameObject().scene().Instantiate(*progressBarViewTemplate_, &container->transform());
    return bar.GetComponent<ProgressBarView>();
}

void TaskView::SetLabel(const std::string& text) {
    if (Platform::UI::Text* label = taskText_.Get()) {
        label->SetText(text);
    }
}

void TaskView::SetTaskViewInfos(std::map<Models::TaskState, TaskViewInfo> looks) {
    taskViewInfos_ = std::move(looks);
}

void TaskView::SetProgressBarViewTemplate(std::shared_ptr<const Platform::ObjectTemplate> barTemplate) {
    progressBarViewTemplate_ = std::move(barTemplate);
}

void TaskView::SetProgressBarContainer(Platform::GameObject& container) {
    progressBarContainer_ = container.GetHandle();
}

void TaskView::SetTaskText(Platform::UI::Text& label) {
    taskText_ = label.GetHandle<Platform::UI::Text>();
}

void TaskView::SetGoButton(Platform::UI::Button& button) {
    goButton_ = button.GetHandle<Platform::UI::Button>();
}

void TaskView::SetClaimButton(Platform::UI::Button& button) {
    claimButton_ = button.GetHandle<Platform::UI::Button>();
}

void TaskView::SetBackgroundImage(Platform::UI::Image& image) {
    backgroundImage_ = image.GetHandle<Platform::UI::Image>();
}

void TaskView::OnCreated() {
    // The listeners hold a handle to the row instead of `this`, so a click does nothing once the
    // handle gives null. A button set after this point gets no listener here.
    const auto row = GetHandle<TaskView>();
    if (Platform::UI::Button* button = goButton_.Get()) {
        goListener_ = button->onClick.Connect([row] {
            if (TaskView* view = row.Get()) {
                view->onGoButtonClicked_.Raise();
            }
        });
    }
    if (Platform::UI::Button* button = claimButton_.Get()) {
        claimListener_ = button->onClick.Connect([row] {
            if (TaskView* view = row.Get()) {
                view->onClaimButtonClicked_.Raise();
            }
        });
    }
}

void TaskView::OnDestroyed() {
    // Both are disconnected without a check, even when OnCreated found no button to connect.
    goListener_.Disconnect();
    claimListener_.Disconnect();
}

}  // namespace Tasks::View
