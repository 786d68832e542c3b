#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/prefs/PreferenceEntries.h"

namespace Platform {

// The text of a preferences file: one JSON object,
//     {"version":1,"entries":{"player_data_save_key":"ewB9AA==","sound_volume":7}}
// where a JSON string is a text entry and a JSON integer an integer entry.
// An entry of any other kind (a fraction, null, a number beyond 32 bits, an
// array or object) cannot be held; it does not cost the other entries: its
// JSON text is kept as a text entry under "<key>.unreadable" (or
// ".unreadable.1", ... when that name is taken by another text).
class PreferencesFileFormat {
public:
    static constexpr int Version = 1;
    static constexpr std::string_view UnreadableSuffix = ".unreadable";

    // An entry of a file that was kept aside on load.
    struct SetAsideEntry {
        std::string key;     // its key in the file
        std::string keptAs;  // the text entry now holding its JSON text
        std::string reason;  // why it cannot be held
    };

    // The file text of entries, ending with a newline.
    static std::string Format(const PreferenceEntries& entries);

    // The entries of file text, or nullopt with the reason in *error when the
    // text is not a complete file of this format and version. Entries kept
    // aside are listed in *setAside, in file order.
    static std::optional<PreferenceEntries> Parse(std::string_view text, std::string* error,
                                                  std::vector<SetAsideEntry>* setAside = nullptr);
};

}  // namespace Platform
