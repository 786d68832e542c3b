#pragma once

#include <cstdint>
#include <tuple>

#include "platform/serialization/Field.h"

namespace Settings::Data {

// The player's settings, saved under "settings_data_save_key" as
// {"isSoundsEnabled", "isMusicEnabled", "isVibrationsEnabled", "systemLanguage"}.
// A new record has every switch on.
struct SettingsData {
    bool isSoundsEnabled = true;
    bool isMusicEnabled = true;
    bool isVibrationsEnabled = true;
    // The system language's enumeration value. Nothing reads or changes it: a
    // loaded value is written back as it was.
    std::int32_t systemLanguage = 0;

    friend bool operator==(const SettingsData&, const SettingsData&) = default;

    static constexpr auto Fields() {
        using Platform::Serialization::Field;
        return std::tuple{Field{"isSoundsEnabled", &SettingsData::isSoundsEnabled},
                          Field{"isMusicEnabled", &SettingsData::isMusicEnabled},
                          Field{"isVibrationsEnabled", &SettingsData::isVibrationsEnabled},
                          Field{"systemLanguage", &SettingsData::systemLanguage}};
    }
};

}  // namespace Settings::Data
