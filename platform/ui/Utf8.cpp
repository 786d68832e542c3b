/*
 * Cleans and cuts UTF-8 text by code point, so that a cut never splits a character's bytes.
 * Sanitize accepts any bytes and decodes them; the other functions only look for bytes that start
 * a sequence, so they need well-formed text, such as Sanitize returns. The two that return views
 * point into the caller's text, which must outlive them.
 */
#include "platform/ui/Utf8.h"

#include "platform/serialization/TextEncoding.h"

namespace Platform::UI::Utf8 {
namespace {

using Serialization::IsUtf8Continuation;

bool IsControl(char32_t codePoint, bool singleLine) {
    if (!singleLine && (codePoint == '\n' || codePoint == '\t')) {
        return false;
    }
    // Covers the ASCII controls, DEL and U+0080 to U+009F. A carriage return is removed in either
    // mode.
    return codePoint < 0x20 || codePoint == 0x7F || (codePoint >= 0x80 && codePoint < 0xA0);
}

}  // namespace

std::string Sanitize(std::string_view text, bool singleLine) {
    std::string result;
    result.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        const auto sequence = Serialization::DecodeUtf8At(text, at);
        if (!sequence) {
            // Skips one byte, not a whole sequence, so valid text right after a bad byte survives:
            // 'a', 0xFF, 'b' gives "ab".
            ++at;
            continue;
        }
        if (!IsControl(sequence->codePoint, singleLine)) {
            result.append(text.substr(at, sequence->length));
        }
        at += sequence->length;
    }
    return result;
}

std::size_t CodePointCount(std::string_view text) {
    std::size_t count = 0;
    for (char c : text) {
        if (!IsUtf8Continuation(static_cast<unsigned char>(c))) {
            ++count;
        }
    }
    return count;
}

std::string_view FirstCodePoints(std::string_view text, std::size_t count) {
    std::size_t seen = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (!IsUtf8Continuation(static_cast<unsigned char>(text[at]))) {
            // Cuts at the start of the next code point, which keeps the trailing bytes of the last
            // one: for "éa" and a count of 1, the cut is at byte 2.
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
        if (!IsUtf8Continuation(static_cast<unsigned char>(text[end]))) {
            break;
        }
    }
    return text.substr(0, end);
}

}  // namespace Platform::UI::Utf8
