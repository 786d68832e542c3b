#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Serialization {

// Standard Base64 (the RFC 4648 alphabet "A-Za-z0-9+/", "=" padding, no line
// breaks).

// The Base64 text of bytes; its length is always a multiple of four.
std::string EncodeBase64(std::span<const std::uint8_t> bytes);

// The bytes of Base64 text. Strict: the text must be canonical, exactly what
// EncodeBase64 gives for some bytes; whitespace, a length that is not a
// multiple of four, a character outside the alphabet, misplaced padding or
// non-zero padding bits throw EncodingError.
std::vector<std::uint8_t> DecodeBase64(std::string_view text);

}  // namespace Platform::Serialization
