#pragma once

#include "platform/assets/ComponentTypes.h"

namespace HUD::Windows {

// Registers the HUD window's component type in `types` under its class name,
// with the fields of its template entry (paths lead from the window's own
// object, as FindObject reads them, and are resolved once the whole template is
// built; an unknown field, a value of the wrong kind or a path that leads to
// nothing fitting is a ComponentDataError):
//
//   "HUDWindow"  canvas (path of the canvas it shows and hides),
//                rouletteButton, storeButton, miningButton, tasksButton,
//                settingsButton (paths of the bar's Toggles), homeButton (path of
//                a Button), headerText (path of a RichText), headerObject (path
//                of the header's object, shown or hidden as a whole)
void RegisterComponentTypes(Platform::ComponentTypes& types);

}  // namespace HUD::Windows
