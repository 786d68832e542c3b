#include "platform/net/Reachability.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <atomic>

namespace Platform {
namespace {

std::atomic<int> overridden{-1};

}  // namespace

NetworkReachability Network::InternetReachability() {
    if (const int value = overridden.load(); value >= 0) {
        return static_cast<NetworkReachability>(value);
    }
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) {
        return NetworkReachability::NotReachable;
    }
    bool reachable = false;
    for (const ifaddrs* entry = interfaces; entry != nullptr; entry = entry->ifa_next) {
        const bool up = (entry->ifa_flags & IFF_UP) != 0 && (entry->ifa_flags & IFF_RUNNING) != 0;
        const bool loopback = (entry->ifa_flags & IFF_LOOPBACK) != 0;
        if (up && !loopback && entry->ifa_addr != nullptr) {
            reachable = true;
            break;
        }
    }
    freeifaddrs(interfaces);
    return reachable ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

void Network::SetOverride(std::optional<NetworkReachability> reachability) {
    overridden = reachability ? static_cast<int>(*reachability) : -1;
}

}  // namespace Platform
