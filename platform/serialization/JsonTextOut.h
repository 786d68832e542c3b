#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/serialization/detail/Path.h"

namespace Platform::Serialization {

// Where a type with its own JSON conversions writes its compact text straight
// into a record's text, without building its document: the engine's writer
// calls `void AppendJsonText(JsonTextOut&, const T&)` when argument-dependent
// lookup finds one. What it writes must be byte for byte its to_json document,
// dumped compact.
class JsonTextOut {
public:
    JsonTextOut(std::string& out, const detail::PathStep* path) : out_(out), path_(path) {}

    // Text put in as it stands: punctuation and member names that need no escaping.
    void Raw(std::string_view text) { out_ += text; }
    void Number(std::int64_t value);
    void Number(std::uint64_t value);
    // As the general library writes a double; throws WriteError, with the
    // member's path, for NaN or an infinity.
    void Number(double value);

private:
    std::string& out_;
    const detail::PathStep* path_;
};

}  // namespace Platform::Serialization
