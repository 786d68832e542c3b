#pragma once

#include <string_view>

#include "framework/core/common/attributes/AddToLibraryAttribute.h"
#include "platform/assets/Asset.h"

namespace Roulette::Configs {

// The prize wheel's settings asset. It has no settings yet; the library lists it so
// that the editor can grow it.
class RouletteConfigurationSO : public Platform::Asset {
public:
    static constexpr std::string_view TYPE_TAG = "RouletteConfigurationSO";
    static constexpr Modules::Common::AddToLibraryAttribute addToLibrary{"Configs/RouletteConfigurationSO"};
};

}  // namespace Roulette::Configs
