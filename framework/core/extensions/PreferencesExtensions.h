#pragma once

#include "platform/core/EnumInfo.h"
#include "platform/prefs/Preferences.h"

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace Modules::Common::Extensions {

// Typed values kept as integer entries of a preferences store.
class PreferencesExtensions final {
public:
    PreferencesExtensions() = delete;

    // Stores 0 for true and 1 for false.
    static void SetBool(Platform::Preferences& preferences, std::string_view key, bool value);

    // True when the stored integer is 0, so a key never set reads true.
    static bool GetBool(const Platform::Preferences& preferences, std::string_view key);

    // Stores the integer value of `value`.
    template <class T>
    requires std::is_enum_v<T> && std::same_as<std::underlying_type_t<T>, std::int32_t>
    static void SetEnum(Platform::Preferences& preferences, std::string_view key, T value) {
        preferences.SetInt(key, static_cast<std::int32_t>(value));
    }

    // The member of T whose value is stored under `key`. An absent key reads 0; a
    // stored integer that no member of T has (data from an older or broken build) is
    // reported in the log and reads as the zero value of T.
    template <Platform::DescribedEnum T>
    requires std::same_as<std::underlying_type_t<T>, std::int32_t>
    static T GetEnum(const Platform::Preferences& preferences, std::string_view key) {
        const std::int32_t stored = preferences.GetInt(key);
        if (const auto member = Platform::EnumFromUnderlying<T>(stored)) {
            return *member;
        }
        ReportUndefinedEnumValue(key, stored);
        return T{};
    }

private:
    static constexpr std::int32_t PREFERENCES_BOOL_TRUE = 0;
    static constexpr std::int32_t PREFERENCES_BOOL_FALSE = 1;

    static void ReportUndefinedEnumValue(std::string_view key, std::int32_t stored);
};

}  // namespace Modules::Common::Extensions
