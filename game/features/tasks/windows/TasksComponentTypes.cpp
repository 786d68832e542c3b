/*
 * Builds the tasks window's components from JSON: each registered reader adds its component to the
 * object being built, then fills it from the data's fields. Plain values and templates are read at
 * once, while links to other objects are handed over as callbacks that run when the whole template
 * exists. Per-state looks share one generic reader, which takes the state names from the enum
 * itself. Wrong data ends in ComponentFields::Fail, and the code after such a call counts on it
 * not returning.
 */
#include "game/features/tasks/windows/TasksComponentTypes.h"

#include <map>
#include <optional>
#include <string>
#include <utility>

#include "game/features/dailyrewards/view/DailyRewardView.h"
#include "game/features/tasks/view/ProgressBarView.h"
#include "game/features/tasks/view/TaskView.h"
#include "game/features/tasks/windows/TasksWindow.h"
#include "platform/assets/ComponentFields.h"
#include "platform/engine/GameObject.h"
#include "platform/serialization/Json.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace Tasks::Windows {
namespace {

using Platform::ComponentFields;
using Platform::GameObject;
using Platform::Serialization::Json;

// Wraps `read` with the steps shared by the component types here. The lambda owns its copies of
// the tag and the reader because it is kept in `types` and runs long after this call has returned.
template <class Read>
void Add(Platform::ComponentTypes& types, std::string tag, Read read) {
    types.Register(tag, [tag, read = std::move(read)](GameObject& object, const Json& data) {
        ComponentFields fields(object, data, tag);
        read(fields);
        // Has to come after `read`: a field is known by the reader having asked for it, so
        // checking earlier would refuse valid fields.
        fields.RejectUnknown();
    });
}

// Gives null for an absent field, which leaves the component without that template; its create
// method then returns null. The loader is needed only when a path is given, so data without
// templates can be read with an empty loader.
std::shared_ptr<const Platform::ObjectTemplate> ReadTemplate(ComponentFields& fields, std::string_view name,
                                                             const LoadTemplate& loadTemplate) {
    const std::optional<std::string> path = fields.String(name);
    if (!path) {
        return nullptr;
    }
    if (!loadTemplate) {
        fields.Fail(name, "cannot be loaded: no template loader is set up");
    }
    return loadTemplate(*path);
}

// The looks per state in member `name`: an object whose members are state names, each
// read by `readLook` from its object (a member it does not know is refused).
template <class State, class Look, class ReadLook>
std::map<State, Look> ReadLooks(ComponentFields& fields, std::string_view name, ReadLook readLook) {
    std::map<State, Look> looks;
    const Json* member = fields.Member(name);
    // An absent member is allowed and gives an empty map, so looking up a state in it finds
    // nothing.
    if (member == nullptr) {
        return looks;
    }
    if (!member->is_object()) {
        fields.Fail(name, "must be an object of looks keyed by state");
    }
    // State names are compared exactly with the enum's declared names, so "done" does not match
    // "Done". Adding a state to the enum makes its name usable here without a change to this
    // function.
    for (const auto& [stateName, value] : member->items()) {
        std::optional<State> state;
        for (const auto& declared : Platform::EnumMembers<State>()) {
            if (declared.name == stateName) {
                state = declared.value;
            }
        }
        // Must stay ahead of the emplace below, which dereferences `state` without another check.
        if (!state) {
            fields.Fail(name, "names no state: \"" + stateName + "\"");
        }
        if (!value.is_object()) {
            fields.Fail(name, "the look of \"" + stateName + "\" must be an object");
        }
        // Starts from the look's defaults, so members left out keep them. For a task row, {"Done":
        // {"isClaimButtonActive": true}} shows the claim button and hides the go button, whose
        // flag stays false.
        Look look;
        for (const auto& [lookField, lookValue] : value.items()) {
            if (!readLook(look, lookField, lookValue)) {
                fields.Fail(name, "the look of \"" + stateName + "\" has a wrong or unknown member \"" +
                                      lookField + "\"");
            }
        }
        looks.emplace(*state, std::move(look));
    }
    return looks;
}

void ReadTasksWindow(ComponentFields& fields, const LoadTemplate& loadTemplate) {
    auto& window = fields.object().AddComponent<TasksWindow>();
    // The callback receives the component as an argument because it runs later, after this
    // function has returned; the local reference `window` must not be captured instead.
    fields.LinkComponent<Platform::UI::Canvas>(
        "canvas", window, "Canvas", [](TasksWindow& w, Platform::UI::Canvas& c) { w.SetCanvas(c); });
    window.SetDailyRewardViewTemplate(ReadTemplate(fields, "dailyRewardViewTemplate", loadTemplate));
    window.SetTaskViewTemplate(ReadTemplate(fields, "taskViewTemplate", loadTemplate));
    fields.LinkObject("dailyRewardsContainer", window,
                      [](TasksWindow& w, GameObject& container) { w.SetDailyRewardsContainer(container); });
    fields.LinkObject("tasksContainer", window,
                      [](TasksWindow& w, GameObject& container) { w.SetTasksContainer(container); });
}

void ReadTaskView(ComponentFields& fields, const LoadTemplate& loadTemplate) {
    using View::TaskView;
    auto& row = fields.object().AddComponent<TaskView>();
    row.SetTaskViewInfos(ReadLooks<Models::TaskState, TaskView::TaskViewInfo>(
        fields, "taskViewInfos",
        [](TaskView::TaskViewInfo& look, const std::string& name, const Json& value) {
            // Name and kind are tested together, so a known name with the wrong kind of value
            // falls through to the refusal at the end. For example, "isGoButtonActive": 1 is
            // refused, because a number is not a boolean.
            if (name == "isClaimButtonActive" && value.is_boolean()) {
                look.isClaimButtonActive = value.get<bool>();
            } else if (name == "isGoButtonActive" && value.is_boolean()) {
                look.isGoButtonActive = value.get<bool>();
            } else if (name == "backgroundSprite" && value.is_string()) {
                look.backgroundSprite = value.get<std::string>();
            } else {
                return false;
            }
            return true;
        }));
    row.SetProgressBarViewTemplate(ReadTemplate(fields, "progressBarViewTemplate", loadTemplate));
    fields.LinkObject("progressBarContainer", row,
                      [](TaskView& r, GameObject& container) { r.SetProgressBarContainer(container); });
    // The target's type name is passed along with its C++ type; the two have to agree when a link
    // is changed to another kind of widget.
    fields.LinkComponent<Platform::UI::Text>("taskText", row, "Text",
                                             [](TaskView& r, Platform::UI::Text& t) { r.SetTaskText(t); });
    fields.LinkComponent<Platform::UI::Button>(
        "goButton", row, "Button", [](TaskView& r, Platform::UI::Button& b) { r.SetGoButton(b); });
    fields.LinkComponent<Platform::UI::Button>(
        "claimButton", row, "Button", [](TaskView& r, Platform::UI::Button& b) { r.SetClaimButton(b); });
    fields.LinkComponent<Platform::UI::Image>(
        "backgroundImage", row, "Image",
        [](TaskView& r, Platform::UI::Image& i) { r.SetBackgroundImage(i); });
}

// Needs no template loader, so it is registered directly, without a lambda around it. The same
// holds for ReadDailyRewardView.
void ReadProgressBarView(ComponentFields& fields) {
    using View::ProgressBarView;
    auto& bar = fields.object().AddComponent<ProgressBarView>();
    fields.LinkComponent<Platform::UI::Text>(
        "progressBarText", bar, "Text",
        [](ProgressBarView& b, Platform::UI::Text& t) { b.SetProgressBarText(t); });
    fields.LinkComponent<Platform::UI::Slider>(
        "progressSlider", bar, "Slider",
        [](ProgressBarView& b, Platform::UI::Slider& s) { b.SetProgressSlider(s); });
}

void ReadDailyRewardView(ComponentFields& fields) {
    using DailyRewards::View::DailyRewardView;
    auto& card = fields.object().AddComponent<DailyRewardView>();
    // Uses the same reader as the task rows but with the daily-reward states and look, so its
    // rules for absent members, unknown names and wrong kinds are the same. A new member of the
    // look needs its own branch in this lambda, or data that names it is refused.
    card.SetBackgroundSprites(
        ReadLooks<DailyRewards::Models::DailyRewardState, DailyRewardView::DailyRewardViewInfo>(
            fields, "backgroundSprites",
            [](DailyRewardView::DailyRewardViewInfo& look, const std::string& name, const Json& value) {
                if (name == "backgroundSprite" && value.is_string()) {
                    look.backgroundSprite = value.get<std::string>();
                } else if (name == "isButtonEnabled" && value.is_boolean()) {
                    look.isButtonEnabled = value.get<bool>();
                } else {
                    return false;
                }
                return true;
            }));
    fields.LinkComponent<Platform::UI::Text>(
        "dayText", card, "Text", [](DailyRewardView& c, Platform::UI::Text& t) { c.SetDayTextLabel(t); });
    fields.LinkComponent<Platform::UI::Text>(
        "currencyText", card, "Text",
        [](DailyRewardView& c, Platform::UI::Text& t) { c.SetCurrencyTextLabel(t); });
    fields.LinkComponent<Platform::UI::Image>(
        "currencyImage", card, "Image",
        [](DailyRewardView& c, Platform::UI::Image& i) { c.SetCurrencyImageComponent(i); });
    fields.LinkComponent<Platform::UI::Image>(
        "backgroundImage", card, "Image",
        [](DailyRewardView& c, Platform::UI::Image& i) { c.SetBackgroundImage(i); });
    fields.LinkComponent<Platform::UI::Button>(
        "claimButton", card, "Button",
        [](DailyRewardView& c, Platform::UI::Button& b) { c.SetClaimButton(b); });
}

}  // namespace

void RegisterComponentTypes(Platform::ComponentTypes& types, LoadTemplate loadTemplate) {
    // Both template-using readers share this one loader, and their lambdas keep it alive for as
    // long as they are registered. Whatever the loader refers to must live that long too. An empty
    // loader is accepted here and fails only when a component's data names a template.
    auto loader = std::make_shared<const LoadTemplate>(std::move(loadTemplate));
    Add(types, "TasksWindow", [loader](ComponentFields& fields) { ReadTasksWindow(fields, *loader); });
    Add(types, "TaskView", [loader](ComponentFields& fields) { ReadTaskView(fields, *loader); });
    Add(types, "ProgressBarView", ReadProgressBarView);
    Add(types, "DailyRewardView", ReadDailyRewardView);
}

}  // namespace Tasks::Windows
