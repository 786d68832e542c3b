#pragma once

#include <string>
#include <string_view>

#include "framework/core/common/attributes/AddToLibraryAttribute.h"
#include "platform/assets/Asset.h"
#include "platform/assets/AssetTypes.h"

namespace Common::Configs {

// The game's own links, one setting each. Stored as {"STORE_PAGE_URL": "https://..."}.
class LinksConfigurationSO : public Platform::Asset {
public:
    static constexpr std::string_view TYPE_TAG = "LinksConfigurationSO";
    static constexpr Modules::Common::AddToLibraryAttribute addToLibrary{"Configs/LinksConfigurationSO"};

    // The game's page in the app store: what the share task shares and the rate-us
    // dialog opens. Empty when the settings leave it out.
    std::string STORE_PAGE_URL;
};

// Registers LinksConfigurationSO under its TYPE_TAG; a member of the wrong kind is the
// asset's read error.
void RegisterLinksAssetType(Platform::AssetTypes& types);

}  // namespace Common::Configs
