/*
 * Ties the ads settings' type tag to a reader that fills the settings from JSON alone, leaving the
 * loader argument unused.
 */
#include "framework/services/ads/AdsAssetTypes.h"

#include <nlohmann/json.hpp>
#include <string>

#include "framework/services/ads/AdsSettings.h"

namespace Modules::Ads {

void RegisterAdsAssetTypes(Platform::AssetTypes& types) {
    types.Register<AdsSettings>(std::string(AdsSettings::TYPE_TAG),
                                [](const nlohmann::ordered_json& data, AdsSettings& settings,
                                   Platform::AssetLoader&) { from_json(data, settings); });
}

}  // namespace Modules::Ads
