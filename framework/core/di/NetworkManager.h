#pragma once

#include "platform/net/Reachability.h"

namespace Modules::DI {

// Whether the device can reach the internet.
class NetworkManager {
public:
    // False only when the device reports no reachability at all.
    bool HasInternetConnection() const {
        return Platform::Network::InternetReachability() != Platform::NetworkReachability::NotReachable;
    }
};

}  // namespace Modules::DI
