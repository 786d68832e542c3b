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

// Whether `byte` continues a multi-byte UTF-8 sequence (10xxxxxx).
constexpr bool IsUtf8Continuation(unsigned char byte) noexcept {
    return (byte & 0xC0) == 0x80;
}

// One well-formed UTF-8 sequence: the code point it encodes and its length in bytes.
struct Utf8Sequence {
    char32_t codePoint = 0;
    std::size_t length = 0;
};

// The well-formed sequence that starts at text[at] (at < text.size()), or
// nullopt when the bytes there break UTF-8 (see FindInvalidUtf8). Follows the
// well-formed byte sequences of Unicode's table 3-7; the one decoder of the
// code base.
std::optional<Utf8Sequence> DecodeUtf8At(std::string_view text, std::size_t at) noexcept;

// The length of the run of ASCII bytes (below 0x80) that text starts with;
// text.size() when all of it is ASCII. Reads words of eight bytes at a time.
std::size_t AsciiPrefixLength(std::string_view text) noexcept;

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

// Calls put(std::uint8_t) for each of the UTF-16LE bytes of UTF-8 text, in
// order, as Utf8ToUtf16Le gives them, without a buffer for them. Throws
// EncodingError at the first byte that breaks UTF-8, the bytes before it put.
template <class Put>
void ForEachUtf16LeByte(std::string_view text, Put&& put);

// Calls put(std::uint8_t) for the UTF-16LE bytes of one code point: two, or
// four for a surrogate pair above U+FFFF.
template <class Put>
void PutUtf16Le(char32_t codePoint, Put&& put);

namespace detail {
[[noreturn]] void ThrowInvalidUtf8At(std::size_t at);
}  // namespace detail

template <class Put>
void PutUtf16Le(char32_t codePoint, Put&& put) {
    const auto putUnit = [&put](char32_t unit) {
        put(static_cast<std::uint8_t>(unit & 0xFF));
        put(static_cast<std::uint8_t>(unit >> 8));
    };
    if (codePoint < 0x10000) {
        putUnit(codePoint);
    } else {
        const char32_t offset = codePoint - 0x10000;
        putUnit(0xD800 + (offset >> 10));
        putUnit(0xDC00 + (offset & 0x3FF));
    }
}

template <class Put>
void ForEachUtf16LeByte(std::string_view text, Put&& put) {
    std::size_t at = 0;
    while (at < text.size()) {
        const auto lead = static_cast<unsigned char>(text[at]);
        if (lead < 0x80) {
            put(static_cast<std::uint8_t>(lead));
            put(std::uint8_t{0});
            ++at;
            continue;
        }
        const std::optional<Utf8Sequence> sequence = DecodeUtf8At(text, at);
        if (!sequence) {
            detail::ThrowInvalidUtf8At(at);
        }
        at += sequence->length;
        PutUtf16Le(sequence->codePoint, put);
    }
}

// The UTF-8 text of UTF-16LE bytes (no byte-order mark expected; a leading
// U+FEFF is kept as a character). Throws EncodingError for an odd number of
// bytes or an unpaired surrogate.
std::string Utf16LeToUtf8(std::span<const std::uint8_t> bytes);

}  // namespace Platform::Serialization
