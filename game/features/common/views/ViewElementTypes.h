#pragma once

#include "platform/assets/ObjectTemplateReader.h"

namespace Common::Views {

// Hands the overlay view elements that template files may carry to
// `registerType`, each under its class name as the tag: "CurrencyUIElement",
// "FadingTextUIElement", "WarningUIElement", "BlackoutUIElement" and
// "DestroyAfterLifetime". Each reads its editor values as its ReadFields says.
void RegisterViewElementTypes(const Platform::RegisterComponentType& registerType);

}  // namespace Common::Views
