#pragma once

#include <string>
#include <string_view>

namespace Platform::Serialization {

// The wrapped form of a stored entry: the Base64 text of the UTF-16LE bytes of
// the JSON text. The JSON text {} is stored as "ewB9AA==".

// Wraps UTF-8 JSON text. Throws EncodingError when it is not valid UTF-8.
std::string EncodeByteCode(std::string_view json);

// The same, into `out` (its earlier text replaced): a caller that keeps `out`
// from one entry to the next wraps without allocating once it is large enough.
// `json` must not be a view into `out`. After a throw, `out` holds part of the text.
void EncodeByteCode(std::string_view json, std::string& out);

// Unwraps a stored entry back to its UTF-8 JSON text. Throws EncodingError when
// the entry is not canonical Base64 or its bytes are not valid UTF-16LE.
std::string DecodeByteCode(std::string_view entry);

}  // namespace Platform::Serialization
