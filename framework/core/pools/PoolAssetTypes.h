#pragma once

#include "framework/core/pools/ScenePoolSettings.h"
#include "platform/assets/AssetTypes.h"

namespace Modules::Pool {

// Registers ScenePoolSettings under its TYPE_TAG, reading its templates through
// `templates` (which must outlive `types`).
void RegisterPoolAssetTypes(Platform::AssetTypes& types, ScenePoolSettings::TemplateSource templates);

}  // namespace Modules::Pool
