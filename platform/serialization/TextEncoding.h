#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Serialization {

// Conversions between the UTF-8 text used everywhere in the code and the
// UTF-16LE bytes of the stored form. Both directions are strict: they refuse
// malformed input with an EncodingError instead of replacing characters.

// The offset of the first byte that breaks UTF-8 (a stray continuation byte, a
// truncated or overlong sequence, an encoded surrogate, a code point above
// U+10FFFF), or nullopt when text is valid UTF-8.
std::optional<std::size_t> FindInvalidUtf8(std::string_view text) noexcept;

// Whether text is valid UTF-8.
inline bool IsValidUtf8(std::string_view text) noexcept {
    return !FindInvalidUtf8(text).has_value();
}

// The UTF-16LE bytes of UTF-8 text: two bytes per code unit, low byte first,
// no byte-order mark. Throws EncodingError when text is not valid UTF-8.
std::vector<std::uint8_t> Utf8ToUtf16Le(std::string_view text);

// The UTF-8 text of UTF-16LE bytes (no byte-order mark expected; a leading
// U+FEFF is kept as a character). Throws EncodingError for an odd number of
// bytes or an unpaired surrogate.
std::string Utf16LeToUtf8(std::span<const std::uint8_t> bytes);

}  // namespace Platform::Serialization
