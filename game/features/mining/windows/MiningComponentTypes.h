#pragma once

#include "platform/assets/ComponentTypes.h"

namespace Mining::Windows {

// Registers the home window's component types in `types`, each under its
// class name as the tag, with the fields of their template entries (paths lead
// from the component's own object, as FindObject reads them, and are resolved
// once the whole template is built; an unknown field, a value of the wrong kind
// or a path that leads to nothing fitting is a ComponentDataError):
//
//   "MiningWindow"   canvas (path of the canvas it shows and hides), levelProgressBar
//                    (path of a Slider), levelText (path of a RichText),
//                    currencyPanels, resourcePanels (lists of paths of panels),
//                    nicknameFieldSubmit (path of the TextField whose submit event
//                    goes to the window)
//   "CurrencyPanel"  Key {"id", "value"}, currencyText (path of a RichText)
//   "ResourcePanel"  Key, resourceText (path of a RichText), fillImage (path of an Image)
void RegisterComponentTypes(Platform::ComponentTypes& types);

}  // namespace Mining::Windows
