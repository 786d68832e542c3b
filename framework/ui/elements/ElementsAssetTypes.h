#pragma once

#include "platform/assets/AssetTypes.h"
#include "platform/assets/TemplateLoader.h"

namespace Modules::UI::Elements {

// Registers the overlay elements' settings asset (ElementsSettings) under its
// TYPE_TAG. Stored as {"ConvertToDictionary": bool, "Elements": ["<template
// file>", ...]}; each template is loaded through `templates`, in list order,
// which must outlive the registration. A missing member keeps its default; a
// member of the wrong kind or a template that cannot be loaded is the settings
// file's load error.
void RegisterElementsAssetTypes(Platform::AssetTypes& types, Platform::TemplateLoader& templates);

}  // namespace Modules::UI::Elements
