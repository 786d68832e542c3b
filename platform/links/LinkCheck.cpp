/*
 * Decides whether a link may be handed to an opener, and encodes text for mailto links. The checks
 * return the reason for a refusal as a phrase that the caller puts after its own words, and
 * nothing when the link passes. A web link is checked for forbidden characters first, then for its
 * scheme, then for its host and port. PercentEncode and MailtoLinkProblem share one set of
 * unreserved characters, so what the first writes, the second accepts.
 */
#include "platform/links/LinkCheck.h"

#include <cctype>

namespace Platform {
namespace {

// Takes an unsigned char because std::isalnum is undefined for negative values other than EOF,
// which a plain char can give for bytes from 0x80 up.
bool IsUnreserved(unsigned char c) {
    return std::isalnum(c) != 0 || c == '-' || c == '.' || c == '_' || c == '~';
}

bool IsHexDigit(unsigned char c) {
    return std::isxdigit(c) != 0;
}

// Characters that no link holds unencoded, checked over the whole link.
std::optional<std::string> CharacterProblem(std::string_view url) {
    for (const char ch : url) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == ' ') {
            return "it holds a space";
        }
        if (c < 0x20 || c == 0x7F) {
            return "it holds a control character";
        }
        if (c >= 0x80) {
            return "it holds characters outside ASCII, which must be percent-encoded";
        }
        if (std::string_view("<>\"\\^`{|}").find(ch) != std::string_view::npos) {
            return std::string("it holds the character '") + ch + "', which no link may hold";
        }
    }
    return std::nullopt;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) {
        return false;
    }
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) {
            return false;
        }
    }
    return true;
}

// Checks what stands between "//" and the path: a host and an optional port.
std::optional<std::string> HostProblem(std::string_view authority) {
    if (authority.find('@') != std::string_view::npos) {
        return "it names a user before the host";
    }
    std::string_view host = authority;
    std::string_view port;
    // An IPv6 address holds colons itself, so the brackets must be taken off before a port is
    // looked for. "[::1]:8080" has `close` at 4, the address "::1" and the port "8080". Empty
    // brackets (`close` at 1) are refused too.
    if (!host.empty() && host.front() == '[') {
        const std::size_t close = host.find(']');
        if (close == std::string_view::npos || close == 1) {
            return "its IPv6 host is not closed by ']'";
        }
        for (const char c : host.substr(1, close - 1)) {
            if (!IsHexDigit(static_cast<unsigned char>(c)) && c != ':' && c != '.') {
                return "its IPv6 host holds something other than hex digits, ':' and '.'";
            }
        }
        const std::string_view after = host.substr(close + 1);
        if (!after.empty() && after.front() != ':') {
            return "something follows its IPv6 host";
        }
        port = after.empty() ? after : after.substr(1);
        host = host.substr(0, close + 1);
        if (!after.empty() && port.empty()) {
            return "its port is empty";
        }
    } else {
        // Splits at the first colon, so "host:1:2" leaves the port "1:2", which the digit check
        // refuses.
        const std::size_t colon = host.find(':');
        if (colon != std::string_view::npos) {
            port = host.substr(colon + 1);
            host = host.substr(0, colon);
            if (port.empty()) {
                return "its port is empty";
            }
        }
        if (host.empty()) {
            return "it has no host";
        }
        for (const char c : host) {
            if (std::isalnum(static_cast<unsigned char>(c)) == 0 && c != '-' && c != '.') {
                return "its host holds something other than letters, digits, dots and hyphens";
            }
        }
    }
    // A link without a port leaves `port` empty and passes; a colon with nothing after it was
    // refused above.
    for (const char c : port) {
        if (std::isdigit(static_cast<unsigned char>(c)) == 0) {
            return "its port is not a number";
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> WebLinkProblem(std::string_view url) {
    if (url.empty()) {
        return "it is empty";
    }
    if (auto problem = CharacterProblem(url)) {
        return problem;
    }
    std::string_view rest;
    if (StartsWithNoCase(url, "https://")) {
        rest = url.substr(8);
    } else if (StartsWithNoCase(url, "http://")) {
        rest = url.substr(7);
    } else {
        return "only absolute http:// and https:// links are opened";
    }
    const std::size_t end = rest.find_first_of("/?#");
    return HostProblem(rest.substr(0, end));
}

std::optional<std::string> MailtoLinkProblem(std::string_view url) {
    constexpr std::string_view kStart = "mailto:?subject=";
    constexpr std::string_view kBody = "&body=";
    if (url.substr(0, kStart.size()) != kStart) {
        return "it does not start with \"mailto:?subject=\"";
    }
    const std::string_view fields = url.substr(kStart.size());
    const std::size_t body = fields.find(kBody);
    if (body == std::string_view::npos) {
        return "it has no body";
    }
    // A raw '&' or '=' is not unreserved, so neither part can smuggle in a further field such as
    // "&cc=". An empty subject or body passes.
    for (const std::string_view part : {fields.substr(0, body), fields.substr(body + kBody.size())}) {
        for (std::size_t i = 0; i < part.size(); ++i) {
            const auto c = static_cast<unsigned char>(part[i]);
            // A '%' counts only with two hex digits after it: "%41" is skipped as one unit, while
            // a cut-off "%4" falls to the next branch and is refused.
            if (c == '%' && i + 2 < part.size() && IsHexDigit(static_cast<unsigned char>(part[i + 1])) &&
                IsHexDigit(static_cast<unsigned char>(part[i + 2]))) {
                i += 2;
            } else if (!IsUnreserved(c)) {
                return "its subject or body is not percent-encoded";
            }
        }
    }
    return std::nullopt;
}

std::string PercentEncode(std::string_view text) {
    constexpr char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(text.size());
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (IsUnreserved(c)) {
            encoded += ch;
        } else {
            // The high four bits come first: a space (0x20) becomes "%20", and the two bytes of
            // "é" become "%C3%A9". The unsigned byte keeps both indexes within 0 to 15.
            encoded += '%';
            encoded += kHex[c >> 4];
            encoded += kHex[c & 0x0F];
        }
    }
    return encoded;
}

}  // namespace Platform
