#include "platform/ui/Utf8.h"

#include <cstdint>

namespace Platform::UI::Utf8 {
namespace {

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// The length of the well-formed sequence at `at` and its code point, or 0.
std::size_t SequenceAt(std::string_view text, std::size_t at, std::uint32_t& codePoint) {
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 0;
    std::uint32_t minimum = 0;
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, minimum = 0x80, codePoint = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, minimum = 0x800, codePoint = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, minimum = 0x10000, codePoint = lead & 0x07;
    } else {
        return 0;
    }
    if (at + length > text.size()) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[at + i]);
        if (!IsContinuation(byte)) {
            return 0;
        }
        codePoint = (codePoint << 6) | (byte & 0x3F);
    }
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    if (codePoint < minimum || codePoint > 0x10FFFF || surrogate) {
        return 0;
    }
    return length;
}

bool IsControl(std::uint32_t codePoint, bool singleLine) {
    if (!singleLine && (codePoint == '\n' || codePoint == '\t')) {
        return false;
    }
    return codePoint < 0x20 || codePoint == 0x7F || (codePoint >= 0x80 && codePoint < 0xA0);
}

}  // namespace

std::string Sanitize(std::string_view text, bool singleLine) {
    std::string result;
    result.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        std::uint32_t codePoint = 0;
        const std::size_t length = SequenceAt(text, at, codePoint);
        if (length == 0) {
            ++at;
            continue;
        }
        if (!IsControl(codePoint, singleLine)) {
            result.append(text.substr(at, length));
        }
        at += length;
    }
    return result;
}

std::size_t CodePointCount(std::string_view text) {
    std::size_t count = 0;
    for (char c : text) {
        if (!IsContinuation(static_cast<unsigned char>(c))) {
            ++count;
        }
    }
    return count;
}

std::string_view FirstCodePoints(std::string_view text, std::size_t count) {
    std::size_t seen = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (!IsContinuation(static_cast<unsigned char>(text[at]))) {
            if (seen == count) {
                return text.substr(0, at);
            }
            ++seen;
        }
    }
    return text;
}

std::string_view WithoutLastCodePoint(std::string_view text) {
    std::size_t end = text.size();
    while (end > 0) {
        --end;
        if (!IsContinuation(static_cast<unsigned char>(text[end]))) {
            break;
        }
    }
    return text.substr(0, end);
}

}  // namespace Platform::UI::Utf8
