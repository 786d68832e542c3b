/*
 * Checks that overwriting one text with another reuses the string already held in the entry, by
 * comparing the address of its characters before and after each write.
 */
#include "platform/prefs/PreferenceEntries.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

namespace {

using Platform::PreferenceEntries;

const std::string* StoredText(const PreferenceEntries& entries, std::string_view key) {
    const auto entry = entries.All().find(key);
    return entry != entries.All().end() ? std::get_if<std::string>(&entry->second) : nullptr;
}

TEST(PreferenceEntries, ATextReplacingATextIsWrittenIntoTheMemoryItHeld) {
    PreferenceEntries entries;
    entries.SetString("save", std::string(300, 'a'));
    const char* const memory = StoredText(entries, "save")->data();

    // No replacement is longer than the 300 characters stored first, so each fits the memory at
    // hand. The three-byte text holds a zero byte, so a length taken up to the terminator would
    // give 1.
    const std::string replacements[] = {std::string(300, 'b'), "short", std::string("x\0y", 3), ""};
    for (const auto& text : replacements) {
        entries.SetString("save", text);
        EXPECT_EQ(entries.GetString("save"), text);
        EXPECT_EQ(StoredText(entries, "save")->data(), memory) << "a text that fits takes no new memory";
    }
}

}  // namespace
