/*
 * Checks and escapes the text pieces of a feed address. The three checks answer yes or no and
 * change nothing, while the encoder accepts any bytes and writes the unsafe ones as hex escapes.
 */
#include "framework/services/feeds/detail/FeedAddress.h"

namespace Modules::Remote::detail {

namespace {

bool IsAsciiAlphanumeric(char c) {
    // Plain range tests give the same answer under every locale, and bytes above 127 are refused.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

}  // namespace

bool IsSafeId(std::string_view text) {
    if (text.empty()) {
        return false;
    }
    for (char c : text) {
        if (!IsAsciiAlphanumeric(c) && c != '-' && c != '_') {
            return false;
        }
    }
    return true;
}

bool IsHostLabel(std::string_view text) {
    if (text.empty() || text.size() > 63 || text.front() == '-' || text.back() == '-') {
        return false;
    }
    for (char c : text) {
        if (!IsAsciiAlphanumeric(c) && c != '-') {
            return false;
        }
    }
    return true;
}

bool IsHostName(std::string_view text) {
    if (text.empty() || text.size() > 253) {
        return false;
    }
    std::size_t start = 0;
    while (true) {
        const auto dot = text.find('.', start);
        // An empty label fails, so "a..b", ".a" and "a." are all refused; for "a." the last label
        // starts at the end of the text.
        if (!IsHostLabel(
                text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start))) {
            return false;
        }
        if (dot == std::string_view::npos) {
            return true;
        }
        start = dot + 1;
    }
}

std::string PercentEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(text.size());
    for (char c : text) {
        if (IsAsciiAlphanumeric(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            encoded += c;
        } else {
            // A negative char would index outside kHex, so it goes unsigned first: a space, 0x20,
            // gives digits 2 and 0, "%20".
            const auto byte = static_cast<unsigned char>(c);
            encoded += '%';
            encoded += kHex[byte >> 4];
            encoded += kHex[byte & 0x0F];
        }
    }
    return encoded;
}

}  // namespace Modules::Remote::detail
