#pragma once

#include <string_view>
#include <unordered_map>

#include "framework/core/common/Key.h"
#include "framework/core/common/attributes/AddToLibraryAttribute.h"
#include "game/core/items/CurrencyConfig.h"
#include "platform/assets/Asset.h"
#include "platform/serialization/Json.h"

namespace Items::Currency::Configs {

// The configuration of every currency and resource that exists in the game: a key
// without an entry here can never become a model. Stored as
// {"CurrencyConfigs": [{"key": {"id", "value"}, "value": {"emojiTag", "icon"}}, ...]}.
class CurrencyConfigurationSO : public Platform::Asset {
public:
    static constexpr std::string_view TYPE_TAG = "CurrencyConfigurationSO";
    static constexpr Modules::Common::AddToLibraryAttribute addToLibrary{"Configs/CurrencyConfigurationSO"};

    // The configuration of each key.
    const std::unordered_map<Modules::Common::Key, CurrencyConfig>& CurrencyConfigs() const {
        return currencyConfigs_;
    }

private:
    friend void ReadAsset(const Platform::Serialization::Json& data, CurrencyConfigurationSO& asset);

    std::unordered_map<Modules::Common::Key, CurrencyConfig> currencyConfigs_;
};

// Reads `CurrencyConfigs`; a missing member leaves the dictionary empty. Throws
// Platform::Serialization::ReadError for an entry of the wrong shape or a key listed twice.
void ReadAsset(const Platform::Serialization::Json& data, CurrencyConfigurationSO& asset);

}  // namespace Items::Currency::Configs
