/*
 * Turns text into a Json document in two passes: a flat scan of the brackets that refuses
 * excessive nesting, then the library's parse, whose exceptions become a ReadError at "$". The
 * scan keeps a depth and two string flags and does not recurse, so deep input costs it no stack.
 */
#include "platform/serialization/JsonText.h"

#include <string>

#include "platform/serialization/SerializationError.h"
#include "platform/serialization/detail/Checks.h"

namespace Platform::Serialization {

std::optional<std::size_t> FindTooDeepNesting(std::string_view text, std::size_t maxDepth) {
    std::size_t depth = 0;
    bool inString = false;
    bool escaped = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (inString) {
            // An escape covers exactly the next byte, so in "a\"[" the inner quote does not end
            // the string and the bracket is not counted.
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        switch (c) {
            case '"':
                inString = true;
                break;
            case '[':
            case '{':
                // With maxDepth 2, the text [[[ returns offset 2; a depth equal to maxDepth still
                // passes.
                if (++depth > maxDepth) {
                    return at;
                }
                break;
            case ']':
            case '}':
                // Unbalanced closers are the parser's to refuse.
                depth = depth > 0 ? depth - 1 : 0;
                break;
            default:
                break;
        }
    }
    return std::nullopt;
}

Json ParseJsonText(std::string_view text) {
    if (const auto at = FindTooDeepNesting(text)) {
        throw ReadError("$", "arrays and objects nest deeper than " + std::to_string(MaxJsonDepth) +
                                 " levels (at byte " + std::to_string(*at) + ")");
    }
    try {
        return Json::parse(text);
    } catch (const Json::exception& error) {
        throw ReadError("$", "invalid JSON: " + detail::LibraryMessage(error));
    }
}

}  // namespace Platform::Serialization
