#pragma once

#include <stdexcept>

namespace Platform {

// A component entry of an object template that cannot be applied: a field of
// the wrong type or out of its range, a name that is not one of an
// enumeration's, a field the component does not have, or a link whose path
// matches no object (or an object without the component linked to). The
// message names the component, the object (by its path in the scene), the
// field and the fault.
class ComponentDataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Platform
