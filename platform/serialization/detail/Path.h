#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Platform::Serialization::detail {

// The position of a value inside a document, as a chain of steps from the
// root kept on the stack of the traversal; formatted only for an error.
struct PathStep {
    const PathStep* parent = nullptr;
    std::string_view member;  // used when isIndex is false
    std::size_t index = 0;
    bool isIndex = false;
};

inline PathStep MemberStep(const PathStep* parent, std::string_view member) {
    return {parent, member, 0, false};
}
inline PathStep IndexStep(const PathStep* parent, std::size_t index) {
    return {parent, {}, index, true};
}

// "$" for the root, then ".member" and "[index]" steps: "$.currencies[1].key.id".
std::string FormatPath(const PathStep* step);

// A short, printable rendering of a value taken from outside, for messages:
// JSON-escaped and cut to a bounded length.
std::string Quote(std::string_view text);

}  // namespace Platform::Serialization::detail
