#pragma once

#include "platform/assets/ComponentTypes.h"

namespace RateUs::Windows {

// Registers the rate-us dialog's component type in `types` under its class name,
// with the fields of its template entry (paths lead from the window's own
// object, as FindObject reads them, and are resolved once the whole template is
// built; an unknown field, a value of the wrong kind, a path that leads to
// nothing fitting, or star lists of different lengths is a ComponentDataError):
//
//   "RateUsWindow"  canvas (path of the canvas it shows and hides),
//                   activeStarSprite, inactiveStarSprite (sprite names of a chosen
//                   and of a not chosen star), starImages (list of paths of
//                   Images), starButtons (list of paths of Buttons, one per star
//                   image, in the same order), rateButton, laterButtonClicked
//                   (paths of the Rate and Later Buttons)
void RegisterComponentTypes(Platform::ComponentTypes& types);

}  // namespace RateUs::Windows
