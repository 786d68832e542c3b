#pragma once

#include <string_view>

#include "platform/serialization/JsonDocument.h"

namespace Platform::Serialization {

namespace detail {
Json ParseDocument(std::string_view text);
}  // namespace detail

// A new T read from JSON text, whichever writer made it. Throws ReadError for
// text that is not JSON (path "$"), and for a document that does not fit T
// (see FromJson).
template <class T>
T ParseJson(std::string_view text) {
    return FromJson<T>(detail::ParseDocument(text));
}

}  // namespace Platform::Serialization
