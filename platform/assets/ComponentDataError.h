#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace Platform {

// A component entry of an object template that cannot be applied: a field of
// the wrong type or out of its range, a name that is not one of an
// enumeration's, a field the component does not have, or a link whose path
// matches no object (or an object without the component linked to). The
// message names the template file the entry came from (when it came from
// one), the component, the object (by its path in the scene), the field and
// the fault.
class ComponentDataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// `in file "<file>": <message>`, or message alone when file is empty.
inline std::string InComponentFile(std::string_view file, std::string_view message) {
    if (file.empty()) {
        return std::string(message);
    }
    return "in file \"" + std::string(file) + "\": " + std::string(message);
}

// While it lives, the component entries read on this thread come from the
// template file `file`, so that errors found once the tree is built (a link
// whose path leads nowhere) still name it. Scopes nest; the innermost counts.
class ComponentSourceScope {
public:
    explicit ComponentSourceScope(std::string file);
    ~ComponentSourceScope();
    ComponentSourceScope(const ComponentSourceScope&) = delete;
    ComponentSourceScope& operator=(const ComponentSourceScope&) = delete;

    // The file of the innermost scope on this thread; empty outside any.
    static const std::string& Current();

private:
    std::string file_;
    const ComponentSourceScope* outer_;
};

}  // namespace Platform
