#pragma once

#include <string_view>

#include "framework/core/common/attributes/AddToLibraryAttribute.h"
#include "platform/assets/Asset.h"

namespace Player::Configs {

// The player feature's settings asset. It has no settings yet; it exists so that the
// library lists it and the editor can grow it.
class PlayerConfigurationSO : public Platform::Asset {
public:
    static constexpr std::string_view TYPE_TAG = "PlayerConfigurationSO";
    static constexpr Modules::Common::AddToLibraryAttribute addToLibrary{"Configs/PlayerConfigurationSO"};
};

}  // namespace Player::Configs
