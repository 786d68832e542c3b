#pragma once

#include "platform/assets/AssetTypes.h"

namespace Modules::States {

// Registers StateMachineSettings under its TYPE_TAG, so an AssetLoader can load it.
void RegisterFlowAssetTypes(Platform::AssetTypes& types);

}  // namespace Modules::States
