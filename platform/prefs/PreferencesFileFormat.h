#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/prefs/PreferenceEntries.h"

namespace Platform {

// The text of a preferences file: one JSON object,
//     {"version":1,"entries":{"player_data_save_key":"ewB9AA==","sound_volume":7}}
// where a JSON string is a text entry and a JSON integer an integer entry.
class PreferencesFileFormat {
public:
    static constexpr int Version = 1;

    // The file text of entries, ending with a newline.
    static std::string Format(const PreferenceEntries& entries);

    // The entries of file text, or nullopt with the reason in *error when the
    // text is not a complete file of this format and version.
    static std::optional<PreferenceEntries> Parse(std::string_view text, std::string* error);
};

}  // namespace Platform
