/*
 * Turns currency JSON into a configuration object and puts it in a library that a configurations
 * manager looks things up in, so a test gets the lookup without asset files.
 */
#pragma once

#include <memory>
#include <string_view>

#include "framework/core/common/settings/ScriptableLibrary.h"
#include "framework/core/configurations/ConfigurationsManager.h"
#include "game/core/items/CurrencyConfigurationSO.h"
#include "platform/serialization/Json.h"

namespace Support::Game {

// The configuration of coins (0, 0), experience (0, 1) and energy (1, 0).
inline constexpr std::string_view kCurrencyConfigs = R"({"CurrencyConfigs": [
    {"key": {"id": 0, "value": 0}, "value": {"emojiTag": "<coin>", "icon": "coin"}},
    {"key": {"id": 0, "value": 1}, "value": {"emojiTag": "<experience>", "icon": "experience"}},
    {"key": {"id": 1, "value": 0}, "value": {"emojiTag": "<energy>", "icon": "energy"}}]})";

// A currency configuration read from `json`.
inline std::shared_ptr<const Items::Currency::Configs::CurrencyConfigurationSO> MakeCurrencyConfiguration(
    std::string_view json = kCurrencyConfigs) {
    // Filled through a non-const pointer, then returned as a pointer to const, so callers can read
    // the configuration but not change it through the result.
    auto configuration = std::make_shared<Items::Currency::Configs::CurrencyConfigurationSO>();
    ReadAsset(Platform::Serialization::Json::parse(json), *configuration);
    return configuration;
}

// A configuration library that lists the currency configuration, and its lookup.
struct CurrencyLibrary {
    Modules::Common::ScriptableLibrary library;
    // Must stay declared after library: members are built in declaration order and this one takes
    // library. The constructor body adds the currency configuration only afterwards.
    Modules::Configurations::Managers::ConfigurationsManager configurationsManager{library};

    explicit CurrencyLibrary(std::string_view json = kCurrencyConfigs) {
        library.variants.push_back(MakeCurrencyConfiguration(json));
    }
};

}  // namespace Support::Game
