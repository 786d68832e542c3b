#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "platform/assets/ComponentTypes.h"
#include "platform/engine/ObjectTemplate.h"

namespace Tasks::Windows {

// Loads the object template stored at an asset path (relative to the assets root).
using LoadTemplate = std::function<std::shared_ptr<const Platform::ObjectTemplate>(std::string_view path)>;

// Registers the component types of the tasks window and of what it holds (the task
// rows, their progress bars and the daily-reward cards) in `types`, each under its
// class name. Links are paths from the component's own object, resolved once the whole
// template is built; templates are asset paths loaded through `loadTemplate`. Looks per
// state are objects keyed by the state's name. An unknown field or state, a value of
// the wrong kind or a path that leads to nothing fitting is a ComponentDataError:
//
//   "TasksWindow"      canvas (path of the canvas it shows and hides), dailyRewardViewTemplate,
//                      taskViewTemplate (templates), dailyRewardsContainer, tasksContainer (paths)
//   "TaskView"         taskViewInfos ({"InProgress"|"Done"|"Claimed"|...: {"isClaimButtonActive",
//                      "isGoButtonActive", "backgroundSprite"}}), progressBarViewTemplate (template),
//                      progressBarContainer (path), taskText (path of a Text), goButton, claimButton
//                      (paths of Buttons), backgroundImage (path of an Image)
//   "ProgressBarView"  progressBarText (path of a Text), progressSlider (path of a Slider)
//   "DailyRewardView"  backgroundSprites ({"Claimed"|"Available"|"NotAvailable"|...:
//                      {"backgroundSprite", "isButtonEnabled"}}), dayText, currencyText (paths of
//                      Texts), currencyImage, backgroundImage (paths of Images), claimButton (path
//                      of a Button)
void RegisterComponentTypes(Platform::ComponentTypes& types, LoadTemplate loadTemplate);

}  // namespace Tasks::Windows
