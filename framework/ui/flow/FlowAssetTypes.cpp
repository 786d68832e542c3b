/*
 * Lets the asset loader read StateMachineSettings files by handing their JSON to from_json.
 */
#include "framework/ui/flow/FlowAssetTypes.h"

#include <nlohmann/json.hpp>
#include <string>

#include "framework/ui/flow/StateMachineSettings.h"

namespace Modules::States {

void RegisterFlowAssetTypes(Platform::AssetTypes& types) {
    types.Register<StateMachineSettings>(
        std::string(StateMachineSettings::TYPE_TAG),
        [](const nlohmann::ordered_json& data, StateMachineSettings& settings, Platform::AssetLoader&) {
            // Resolves to the overload declared beside StateMachineSettings; its ReadError passes
            // through to the loader.
            from_json(data, settings);
        });
}

}  // namespace Modules::States
