#pragma once

#include <string>
#include <string_view>

// The pieces a feed's address is built from, checked so that nothing a caller
// passes can add a path, a query or another host.
namespace Modules::Remote::detail {

// Letters, digits, '-' and '_' only, and at least one.
bool IsSafeId(std::string_view text);

// One host label: 1 to 63 letters, digits and '-', not starting or ending with '-'.
bool IsHostLabel(std::string_view text);

// Dot-separated host labels.
bool IsHostName(std::string_view text);

// `text` with every byte but the unreserved ones (letters, digits, "-._~")
// written as %XX.
std::string PercentEncode(std::string_view text);

}  // namespace Modules::Remote::detail
