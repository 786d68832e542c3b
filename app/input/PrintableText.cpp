/*
 * Makes text fit for a message: characters that print pass unchanged, and the bytes of the others
 * are written as \x and two hex digits. PrintableText takes one sequence at a time off the front;
 * SequenceAt measures and decodes it, and Prints decides. Both branches remove at least one byte,
 * so the loop ends on malformed text too.
 */
#include "app/input/PrintableText.h"

#include <cstdint>

namespace App {
namespace {

// The length of the well-formed UTF-8 sequence at the start of `text` and its
// code point; 0 when the first byte does not start one.
std::size_t SequenceAt(std::string_view text, char32_t& codePoint) {
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    // Reads the first byte unchecked, so `text` must not be empty; the loop in PrintableText sees
    // to that.
    const std::uint8_t lead = byte(0);
    std::size_t length = 0;
    char32_t value = 0;
    char32_t smallest = 0;
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    }
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        value = lead & 0x1F;
        smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        value = lead & 0x0F;
        smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        value = lead & 0x07;
        smallest = 0x10000;
    } else {
        return 0;
    }
    if (text.size() < length) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) {
            return 0;
        }
        // Each following byte adds six bits: C3 A9 starts as 0x03, then 0x03 << 6 | 0x29 = 0xE9.
        value = (value << 6) | (byte(i) & 0x3F);
    }
    // Refuses overlong forms (C0 80 decodes to 0, below 0x80), surrogates and values past
    // Unicode's end.
    if (value < smallest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        return 0;
    }
    codePoint = value;
    return length;
}

bool Prints(char32_t codePoint) {
    return codePoint >= 0x20 && codePoint != 0x7F && !(codePoint >= 0x80 && codePoint < 0xA0);
}

void AppendEscaped(std::string& out, char byte) {
    constexpr char digits[] = "0123456789abcdef";
    const auto value = static_cast<std::uint8_t>(byte);
    out += "\\x";
    out += digits[value >> 4];
    out += digits[value & 0x0F];
}

}  // namespace

std::string PrintableText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        char32_t codePoint = 0;
        const std::size_t length = SequenceAt(text, codePoint);
        if (length > 0 && Prints(codePoint)) {
            out.append(text.substr(0, length));
            text.remove_prefix(length);
        } else {
            // A sequence whose character does not print is escaped whole.
            const std::size_t escaped = length > 0 ? length : 1;
            // A newline becomes \x0a, and the two-byte control character C2 85 becomes \xc2\x85; a
            // malformed sequence loses just its first byte, and decoding starts again at the next.
            for (std::size_t i = 0; i < escaped; ++i) {
                AppendEscaped(out, text[i]);
            }
            text.remove_prefix(escaped);
        }
    }
    return out;
}

}  // namespace App
