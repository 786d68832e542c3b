/*
 * Keeps booleans in the preferences as integers and reports stored enumeration numbers that match
 * no member.
 */
#include "framework/core/extensions/PreferencesExtensions.h"

#include "platform/engine/Log.h"

namespace Modules::Common::Extensions {

void PreferencesExtensions::SetBool(Platform::Preferences& preferences, std::string_view key, bool value) {
    preferences.SetInt(key, value ? PREFERENCES_BOOL_TRUE : PREFERENCES_BOOL_FALSE);
}

bool PreferencesExtensions::GetBool(const Platform::Preferences& preferences, std::string_view key) {
    // Only the exact true constant reads as true; any other stored integer gives false.
    return preferences.GetInt(key) == PREFERENCES_BOOL_TRUE;
}

// Reports and changes nothing, so the fallback to zero is up to the caller.
void PreferencesExtensions::ReportUndefinedEnumValue(std::string_view key, std::int32_t stored) {
    Platform::ReportError("preferences entry \"" + std::string(key) + "\"",
                          "holds " + std::to_string(stored) +
                              ", which is no member of its enumeration; it reads as the zero value");
}

}  // namespace Modules::Common::Extensions
