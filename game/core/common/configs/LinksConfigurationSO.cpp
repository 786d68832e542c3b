/*
 * Registers the links asset with a reader that copies one JSON member into the asset's string.
 */
#include "game/core/common/configs/LinksConfigurationSO.h"

#include "platform/serialization/JsonDocument.h"

namespace Common::Configs {

void RegisterLinksAssetType(Platform::AssetTypes& types) {
    types.Register<LinksConfigurationSO>(
        std::string(LinksConfigurationSO::TYPE_TAG),
        [](const nlohmann::ordered_json& data, LinksConfigurationSO& asset, Platform::AssetLoader&) {
            // The name must match the stored member; without it the string stays empty.
            Platform::Serialization::ReadMember(data, "STORE_PAGE_URL", asset.STORE_PAGE_URL);
        });
}

}  // namespace Common::Configs
