#pragma once

#include <string>

#include "platform/serialization/detail/WriteText.h"

namespace Platform::Serialization {

// The engine's JSON writer: compact text, one object per record with its
// fields in declaration order, nested records as objects, lists as arrays,
// polymorphic entries as objects led by their "$type" tag.
//
// Its text is byte for byte that of WriteGeneralJson without indentation,
// except for float members: this writer gives a float's own shortest digits
// (0.1f is written 0.1), the general writer those of the float widened to a
// double (0.10000000149011612). Both read back as the same float.
//
// Throws WriteError for what would not load again (see ToJson).
template <class T>
std::string WriteEngineJson(const T& value) {
    std::string out;
    detail::AppendValue(out, value, nullptr);
    return out;
}

// The same text into `out`, replacing what it held: a caller that keeps `out`
// from one save to the next writes without allocating once it is large
// enough. After a throw, `out` holds part of the text.
template <class T>
void WriteEngineJson(const T& value, std::string& out) {
    out.clear();
    detail::AppendValue(out, value, nullptr);
}

}  // namespace Platform::Serialization
