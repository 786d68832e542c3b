/*
 * Turns a chain of path steps, and text taken from outside, into printable pieces for error
 * messages.
 */
#include "platform/serialization/detail/Path.h"

#include <vector>

#include "platform/serialization/Json.h"

namespace Platform::Serialization::detail {

std::string FormatPath(const PathStep* step) {
    std::vector<const PathStep*> steps;
    // The chain leads from the innermost step up to the root, so the steps are collected first and
    // then printed in reverse.
    for (; step != nullptr; step = step->parent) {
        steps.push_back(step);
    }
    std::string out = "$";
    for (auto it = steps.rbegin(); it != steps.rend(); ++it) {
        if ((*it)->isIndex) {
            out += '[';
            out += std::to_string((*it)->index);
            out += ']';
        } else {
            out += '.';
            out += (*it)->member;
        }
    }
    return out;
}

std::string Quote(std::string_view text) {
    constexpr std::size_t limit = 64;
    const bool cut = text.size() > limit;
    std::string shown(text.substr(0, limit));
    // The cut counts bytes and may split a UTF-8 sequence; the replace handler then writes a
    // substitute character where the strict default would throw.
    std::string quoted = Json(shown).dump(-1, ' ', true, Json::error_handler_t::replace);
    if (cut) {
        quoted += "...";
    }
    return quoted;
}

}  // namespace Platform::Serialization::detail
