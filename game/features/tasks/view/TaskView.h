#pragma once

#include <map>
#include <memory>
#include <string>

#include "game/features/tasks/models/TaskState.h"
#include "platform/core/Event.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ObjectTemplate.h"

namespace Platform {
class GameObject;
class Transform;
}  // namespace Platform
namespace Platform::UI {
class Button;
class Image;
class Text;
}  // namespace Platform::UI

namespace Tasks::View {

class ProgressBarView;

// One task row: its text, a go button that leads to where the task is done, a claim
// button, a background whose look follows the row's state, and a place for a
// progress bar.
class TaskView : public Platform::Component {
public:
    // The look of one state: which buttons show, and the background's sprite.
    struct TaskViewInfo {
        bool isClaimButtonActive = false;
        bool isGoButtonActive = false;
        std::string backgroundSprite;
    };

    Platform::Sink<> OnGoButtonClicked() { return onGoButtonClicked_; }
    Platform::Sink<> OnClaimButtonClicked() { return onClaimButtonClicked_; }

    // Applies the look of `state`; a state without a look changes nothing.
    void SetViewState(Models::TaskState state);
    // A new progress bar from the bar template under the bar's place; null when the row
    // has no template or place.
    ProgressBarView* CreateProgressBarView();
    void SetLabel(const std::string& text);

    Platform::UI::Text* TaskText() const { return taskText_.Get(); }
    Platform::UI::Button* GoButton() const { return goButton_.Get(); }
    Platform::UI::Button* ClaimButton() const { return claimButton_.Get(); }
    Platform::UI::Image* BackgroundImage() const { return backgroundImage_.Get(); }

    // Scene data, set when the row's object is built.
    void SetTaskViewInfos(std::map<Models::TaskState, TaskViewInfo> looks);
    void SetProgressBarViewTemplate(std::shared_ptr<const Platform::ObjectTemplate> barTemplate);
    void SetProgressBarContainer(Platform::GameObject& container);
    void SetTaskText(Platform::UI::Text& label);
    void SetGoButton(Platform::UI::Button& button);
    void SetClaimButton(Platform::UI::Button& button);
    void SetBackgroundImage(Platform::UI::Image& image);

protected:
    // Listens to the two buttons from now on.
    void OnCreated() override;
    // Stops listening to them.
    void OnDestroyed() override;

private:
    Platform::Event<> onGoButtonClicked_;
    Platform::Event<> onClaimButtonClicked_;
    std::map<Models::TaskState, TaskViewInfo> taskViewInfos_;
    std::shared_ptr<const Platform::ObjectTemplate> progressBarViewTemplate_;
    Platform::Handle<Platform::GameObject> progressBarContainer_;
    Platform::Handle<Platform::UI::Text> taskText_;
    Platform::Handle<Platform::UI::Button> goButton_;
    Platform::Handle<Platform::UI::Button> claimButton_;
    Platform::Handle<Platform::UI::Image> backgroundImage_;
    Platform::Connection goListener_;
    Platform::Connection claimListener_;
};

}  // namespace Tasks::View
