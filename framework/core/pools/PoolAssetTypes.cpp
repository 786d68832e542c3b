#include "framework/core/pools/PoolAssetTypes.h"

#include <nlohmann/json.hpp>
#include <string>
#include <utility>

namespace Modules::Pool {

void RegisterPoolAssetTypes(Platform::AssetTypes& types, ScenePoolSettings::TemplateSource templates) {
    types.Register<ScenePoolSettings>(
        std::string(ScenePoolSettings::TYPE_TAG),
        [templates = std::move(templates)](const nlohmann::ordered_json& data, ScenePoolSettings& settings,
                                           Platform::AssetLoader&) {
            ReadScenePoolSettings(data, settings, templates);
        });
}

}  // namespace Modules::Pool
