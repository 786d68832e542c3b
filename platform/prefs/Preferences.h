#pragma once

#include <string>
#include <string_view>

namespace Platform {

// A key-value store of text and integer entries that outlives the process.
// Text reads give the empty text for an absent key, integer reads give 0.
// A write replaces the entry, whatever its kind was.
class Preferences {
public:
    virtual ~Preferences() = default;

    virtual bool HasKey(std::string_view key) const = 0;
    virtual std::string GetString(std::string_view key) const = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual int GetInt(std::string_view key) const = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
};

}  // namespace Platform
