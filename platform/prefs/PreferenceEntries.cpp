#include "platform/prefs/PreferenceEntries.h"

#include <stdexcept>

#include "platform/serialization/TextEncoding.h"

namespace Platform {
namespace {

void RequireUtf8(std::string_view text, const char* what) {
    if (const auto bad = Serialization::FindInvalidUtf8(text)) {
        throw std::invalid_argument(std::string("preferences ") + what + " is not valid UTF-8 at byte " +
                                    std::to_string(*bad));
    }
}

}  // namespace

bool PreferenceEntries::Has(std::string_view key) const {
    return entries_.find(key) != entries_.end();
}

std::string PreferenceEntries::GetString(std::string_view key) const {
    const auto entry = entries_.find(key);
    if (entry == entries_.end()) {
        return {};
    }
    const auto* text = std::get_if<std::string>(&entry->second);
    return text != nullptr ? *text : std::string();
}

int PreferenceEntries::GetInt(std::string_view key) const {
    const auto entry = entries_.find(key);
    if (entry == entries_.end()) {
        return 0;
    }
    const auto* number = std::get_if<int>(&entry->second);
    return number != nullptr ? *number : 0;
}

void PreferenceEntries::SetString(std::string_view key, std::string_view value) {
    RequireUtf8(value, "text");
    Value& slot = Slot(key)->second;
    // A text replacing a text goes into the memory it held, so a record saved
    // again and again under its key allocates nothing once its text fits.
    if (auto* text = std::get_if<std::string>(&slot)) {
        text->assign(value);
    } else {
        slot = std::string(value);
    }
}

void PreferenceEntries::SetInt(std::string_view key, int value) {
    Slot(key)->second = value;
}

PreferenceEntries::Map::iterator PreferenceEntries::Slot(std::string_view key) {
    const auto entry = entries_.find(key);
    if (entry != entries_.end()) {
        return entry;
    }
    RequireUtf8(key, "key");
    return entries_.emplace(std::string(key), Value{}).first;
}

}  // namespace Platform
