#pragma once

#include <string_view>

namespace Modules::Common {

// Marks a field's inspector option with a path. A value to attach to field
// metadata; nothing at run time reads it.
struct KeyAttribute {
    std::string_view path;

    constexpr explicit KeyAttribute(std::string_view path) : path(path) {}
};

}  // namespace Modules::Common
