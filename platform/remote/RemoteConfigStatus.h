#pragma once

#include <string>
#include <utility>

namespace Platform {

// How one operation of a remote-config client ended: success, or failure with
// what went wrong.
struct RemoteConfigStatus {
    bool succeeded = true;
    // Why the operation failed; empty on success.
    std::string error;

    static RemoteConfigStatus Success() { return {}; }
    static RemoteConfigStatus Failure(std::string error) { return {false, std::move(error)}; }
};

}  // namespace Platform
