#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "platform/assets/AssetTypes.h"
#include "platform/engine/ObjectTemplate.h"

namespace Modules::UI::Elements {

// The object template stored in the file `path`, relative to the asset root.
// Throws when the file cannot be loaded or built.
using TemplateLoader = std::function<std::shared_ptr<const Platform::ObjectTemplate>(std::string_view path)>;

// Registers the overlay elements' settings asset (ElementsSettings) under its
// TYPE_TAG. Stored as {"ConvertToDictionary": bool, "Elements": ["<template
// file>", ...]}; each template is loaded through `loadTemplate`, in list order.
// A missing member keeps its default; a member of the wrong kind throws
// Common::Json::ReadError, which the asset loader reports as the file's error.
void RegisterElementsAssetTypes(Platform::AssetTypes& types, TemplateLoader loadTemplate);

}  // namespace Modules::UI::Elements
