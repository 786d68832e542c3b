#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "platform/assets/ComponentTypes.h"
#include "platform/engine/ObjectTemplate.h"

namespace Store::Windows {

// Loads the object template stored at an asset path (relative to the assets root).
using LoadTemplate = std::function<std::shared_ptr<const Platform::ObjectTemplate>(std::string_view path)>;

// Registers the store's component types in `types`, each under its class name as
// the tag. Links are paths from the component's own object, resolved once the whole
// template is built; templates are asset paths loaded through `loadTemplate` when
// the entry is applied. An unknown field, a value of the wrong kind, a path that
// leads to nothing fitting, or a countInRow below 1 is a ComponentDataError:
//
//   "StoreWindow"       canvas (path of the canvas it shows and hides), countInRow (int,
//                       at least 1; default 3), storeItemViewTemplate (template of a card),
//                       verticalContainerTemplate (template of a column),
//                       storeItemViewsContainer (path of the object the columns go under)
//   "StoreItemView"     storeContentViewTemplate (template of a reward line), contentLayout
//                       (path of the object the lines go under), costText, descriptionText
//                       (paths of RichTexts), purchaseButton (path of a Button), adsImage
//                       (path of an Image, the video sign)
//   "StoreContentView"  iconImage (path of an Image), amountText (path of a RichText)
void RegisterComponentTypes(Platform::ComponentTypes& types, LoadTemplate loadTemplate);

}  // namespace Store::Windows
