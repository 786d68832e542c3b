/*
 * Keeps string and int preferences in a single map, so a key holds one value of one kind, and
 * writing it as the other kind replaces it.
 */
#pragma once

#include "platform/prefs/Preferences.h"

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace Testing {

// A preferences store kept in memory, for tests.
class InMemoryPreferences : public Platform::Preferences {
public:
    bool HasKey(std::string_view key) const override { return entries_.contains(key); }
    std::string GetString(std::string_view key) const override {
        const auto found = entries_.find(key);
        if (found == entries_.end()) {
            return {};
        }
        // std::get_if gives null when the key holds an int, so a value of the wrong kind reads
        // like a missing key: after SetInt("a", 5), GetString("a") is empty.
        const auto* text = std::get_if<std::string>(&found->second);
        return text == nullptr ? std::string() : *text;
    }
    void SetString(std::string_view key, std::string_view value) override {
        entries_.insert_or_assign(std::string(key), std::string(value));
    }
    int GetInt(std::string_view key) const override {
        const auto found = entries_.find(key);
        if (found == entries_.end()) {
            return 0;
        }
        const auto* number = std::get_if<int>(&found->second);
        return number == nullptr ? 0 : *number;
    }
    void SetInt(std::string_view key, int value) override {
        entries_.insert_or_assign(std::string(key), value);
    }

private:
    // std::less<> lets lookups compare a string_view directly, without building a std::string for
    // each read.
    std::map<std::string, std::variant<std::string, int>, std::less<>> entries_;
};

}  // namespace Testing
