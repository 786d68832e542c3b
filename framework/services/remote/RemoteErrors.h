#pragma once

#include <stdexcept>

namespace Modules::Remote {

// The remote defaults cannot be published: a default whose class carries no
// AddToRemoteAttribute, or two defaults under one remote key.
class RemoteDefaultsError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// The remote-config client reported that an operation failed.
class RemoteConfigError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Modules::Remote
