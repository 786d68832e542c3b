#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "platform/assets/ComponentTypes.h"
#include "platform/engine/ObjectTemplate.h"

namespace Roulette::Windows {

// Loads the object template stored at an asset path (relative to the assets root).
using LoadTemplate = std::function<std::shared_ptr<const Platform::ObjectTemplate>(std::string_view path)>;

// Registers the prize wheel's component types in `types`, each under its class name
// as the tag. Links are paths from the component's own object, resolved once the
// whole template is built; the strip template is an asset path loaded through
// `loadTemplate`. An unknown field, a value of the wrong kind, a path that leads to
// nothing fitting, a duration that is not above 0, turnoversCount below 1 or a
// slot list whose count times angle is not a full turn is a ComponentDataError:
//
//   "RouletteWindow"        canvas (path of the canvas it shows and hides), duration
//                           (seconds), turnoversCount, yOffset, elementAngle, angle
//                           (degrees between slots), currencyRouletteViewTemplate
//                           (template of a strip view), spinButton (path of a Button),
//                           rouletteTransform, rouletteBackground (paths of
//                           RectTransforms: the wheel and the board that flips),
//                           currencyContainerTransform (path of the strip's parent),
//                           adsImage (path of an Image: the video sign), views (list of
//                           paths of RouletteItemViews, in slot order)
//   "RouletteItemView"      currencyImage (path of an Image), text (path of a RichText)
//   "CurrencyRouletteView"  scaleAnimationDelay {"min", "max"}, currencyImage (path of
//                           an Image), currencyText (path of a RichText)
void RegisterComponentTypes(Platform::ComponentTypes& types, LoadTemplate loadTemplate);

}  // namespace Roulette::Windows
