/*
 * Turns the stored list of key and value pairs into the map that CurrencyFactory searches,
 * refusing repeated keys.
 */
#include "game/core/items/CurrencyConfigurationSO.h"

#include <string>
#include <tuple>
#include <vector>

#include "platform/serialization/JsonDocument.h"
#include "platform/serialization/SerializationError.h"

namespace Items::Currency::Configs {

namespace {

// One entry of the stored dictionary.
struct CurrencyConfigEntry {
    Modules::Common::Key key;
    CurrencyConfig value;

    static constexpr auto Fields() {
        using Platform::Serialization::Field;
        return std::tuple{Field{"key", &CurrencyConfigEntry::key},
                          Field{"value", &CurrencyConfigEntry::value}};
    }
};

}  // namespace

void ReadAsset(const Platform::Serialization::Json& data, CurrencyConfigurationSO& asset) {
    std::vector<CurrencyConfigEntry> entries;
    Platform::Serialization::ReadMember(data, "CurrencyConfigs", entries);
    // Cleared only after the list has been read, so a list that fails to read leaves the old
    // entries in place; a repeated key found below leaves the map holding just the entries before
    // it.
    asset.currencyConfigs_.clear();
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const auto& [key, config] = entries[index];
        // emplace keeps the first entry and reports false for a key already present, so a repeat
        // at index 2 raises an error at $.CurrencyConfigs[2].key.
        if (!asset.currencyConfigs_.emplace(key, config).second) {
            throw Platform::Serialization::ReadError("$.CurrencyConfigs[" + std::to_string(index) + "].key",
                                                     "the key (" + std::to_string(key.id) + ", " +
                                                         std::to_string(key.value) + ") is listed twice");
        }
    }
}

}  // namespace Items::Currency::Configs
