#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Platform::UI::Utf8 {

// `text` with every byte that does not belong to a well-formed UTF-8 sequence
// removed (overlong forms, surrogates and values past U+10FFFF included), and
// with control characters removed too (line breaks and tabs are kept unless
// `singleLine`).
std::string Sanitize(std::string_view text, bool singleLine);

// The number of code points in well-formed UTF-8 text.
std::size_t CodePointCount(std::string_view text);

// The first `count` code points of well-formed UTF-8 text.
std::string_view FirstCodePoints(std::string_view text, std::size_t count);

// The text without its last code point (empty stays empty).
std::string_view WithoutLastCodePoint(std::string_view text);

}  // namespace Platform::UI::Utf8
