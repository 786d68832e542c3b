#pragma once

#include "platform/assets/ComponentTypes.h"

namespace Mining::Windows {

// Registers the home window's component types in `types`, each under its
// class name as the tag, with the members of their template data (paths lead
// from the component's own object down its children):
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
