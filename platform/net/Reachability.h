#pragma once

#include <optional>

namespace Platform {

// How the device reaches the internet, as far as it can tell.
enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

class Network {
public:
    // NotReachable when no network interface other than loopback is up with an
    // address; otherwise reachable via the local network. (A desktop has no
    // carrier data network.)
    static NetworkReachability InternetReachability();

    // Replaces the answer, for tests and for a host that knows better; nothing
    // restores the device's own answer.
    static void SetOverride(std::optional<NetworkReachability> reachability);
};

}  // namespace Platform
