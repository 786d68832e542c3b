#pragma once

#include "platform/prefs/PreferenceEntries.h"
#include "platform/prefs/Preferences.h"

namespace Platform {

// A preferences store that lives in memory only, for tests and tools. It
// behaves as the file store does, less the file: the same entry kinds, the
// same defaults, the same refusal of text that is not UTF-8.
class MemoryPreferences final : public Preferences {
public:
    MemoryPreferences() = default;
    explicit MemoryPreferences(PreferenceEntries entries) : entries_(std::move(entries)) {}

    bool HasKey(std::string_view key) const override { return entries_.Has(key); }
    std::string GetString(std::string_view key) const override { return entries_.GetString(key); }
    void SetString(std::string_view key, std::string_view value) override { entries_.SetString(key, value); }
    int GetInt(std::string_view key) const override { return entries_.GetInt(key); }
    void SetInt(std::string_view key, int value) override { entries_.SetInt(key, value); }

    // Every entry, for tests that look at what was stored.
    const PreferenceEntries& Entries() const { return entries_; }

private:
    PreferenceEntries entries_;
};

}  // namespace Platform
