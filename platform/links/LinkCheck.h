#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Platform {

// Why `url` may not be opened as a web page, or nothing when it may. Accepted:
// an absolute link whose scheme is http or https (in any letter case), followed
// by "//" and a host of letters, digits, dots and hyphens (or a bracketed IPv6
// address), an optional port of digits, then an optional path, query and
// fragment. Refused: any other scheme (file:, javascript:, mailto:, ...), a
// relative link, a missing host, user names in the link ("user@host", which can
// disguise the real host), and any space, control character, character outside
// ASCII (it must be percent-encoded) or character no link may hold ("<>\"\\^`{|}").
std::optional<std::string> WebLinkProblem(std::string_view url);

// Why `url` is not a mailto link as MailtoLink::Compose makes it, or nothing.
std::optional<std::string> MailtoLinkProblem(std::string_view url);

// `text` with every byte but the unreserved ones (letters, digits, "-._~")
// written as %XX with capital hex digits; UTF-8 is encoded byte by byte.
std::string PercentEncode(std::string_view text);

}  // namespace Platform
