#pragma once

#include <optional>
#include <string>

namespace Modules::Remote {

// How a feed operation ended. `status` is the HTTP status when a response
// arrived (0 otherwise); a status outside 2xx is a failure.
struct FeedOutcome {
    bool succeeded = false;
    long status = 0;
    std::string error;
};

// The outcome of a read, with the value read when it succeeded.
template <class T>
struct FeedResult {
    FeedOutcome outcome;
    std::optional<T> value;
};

}  // namespace Modules::Remote
