#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "platform/serialization/Json.h"

namespace Platform::Serialization {

// The deepest nesting of arrays and objects accepted in a document that comes
// from outside (a save, a settings or template file). Far above any real
// record, far below what the recursive walks of a document (copy, dump, the
// readers) can take on the stack.
inline constexpr std::size_t MaxJsonDepth = 200;

// The offset of the first bracket that opens an array or object deeper than
// maxDepth, or nothing. A scan of the text alone, so it is safe on any input;
// brackets inside strings do not count.
std::optional<std::size_t> FindTooDeepNesting(std::string_view text, std::size_t maxDepth = MaxJsonDepth);

// text parsed as one JSON document. Throws ReadError (path "$") when it is not
// valid JSON, or nests deeper than MaxJsonDepth (checked before parsing).
Json ParseJsonText(std::string_view text);

}  // namespace Platform::Serialization
