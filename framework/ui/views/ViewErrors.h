#pragma once

#include <stdexcept>

namespace Modules::UI::Views {

// What code asks of a view does not match its authored content (no template
// with the key, no element of the kind and key, no child of the name): a broken
// set-up.
class ViewSetUpError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// A view is asked for under a key that a live view already holds.
class DuplicateViewKey : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

}  // namespace Modules::UI::Views
