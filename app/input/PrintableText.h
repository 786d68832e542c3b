#pragma once

#include <string>
#include <string_view>

namespace App {

// `text` made safe to show in a message on a terminal: well-formed UTF-8
// characters that print are kept, and every other byte (control characters,
// delete, C1 controls, bytes outside a well-formed sequence) is written as
// "\xNN" in hexadecimal.
std::string PrintableText(std::string_view text);

}  // namespace App
