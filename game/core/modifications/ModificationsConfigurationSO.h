#pragma once

#include <string_view>

#include "framework/core/common/attributes/AddToLibraryAttribute.h"
#include "platform/assets/Asset.h"

namespace Modifications::Configs {

// The modifications' settings asset. It has no settings yet; it exists so that the
// library lists it and the editor can grow it.
class ModificationsConfigurationSO : public Platform::Asset {
public:
    static constexpr std::string_view TYPE_TAG = "ModificationsConfigurationSO";
    static constexpr Modules::Common::AddToLibraryAttribute addToLibrary{
        "Configs/ModificationsConfigurationSO"};
};

}  // namespace Modifications::Configs
