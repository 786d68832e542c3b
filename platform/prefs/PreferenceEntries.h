#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace Platform {

// The entries of a preferences store as a plain value: each key holds either a
// text or an integer. Reads of a missing key, or of an entry of the other
// kind, give the empty text or 0. Keys and texts must be valid UTF-8 (a write
// of anything else throws std::invalid_argument), so every entry can be
// written to a file and read back unchanged.
class PreferenceEntries {
public:
    using Value = std::variant<std::string, int>;
    using Map = std::map<std::string, Value, std::less<>>;

    bool Has(std::string_view key) const;
    std::string GetString(std::string_view key) const;
    int GetInt(std::string_view key) const;

    // Replaces the entry of key, whatever its kind was.
    void SetString(std::string_view key, std::string_view value);
    void SetInt(std::string_view key, int value);

    std::size_t Size() const { return entries_.size(); }
    const Map& All() const { return entries_; }

    bool operator==(const PreferenceEntries&) const = default;

private:
    Map::iterator Slot(std::string_view key);

    Map entries_;
};

}  // namespace Platform
