#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/remote/RemoteConfigStatus.h"

namespace Platform {

// The client of the remote-config service: default values by key, fetched
// values from the service, and activation, which makes the fetched values the
// ones in force. Its operations are called on the main thread and complete
// later, each by calling its completion exactly once, with success or failure.
// A completion may run on any thread (a real service answers on its own), so a
// caller that touches the program's state moves to the main thread first.
class RemoteConfigClient {
public:
    using Values = std::map<std::string, std::string>;
    using Completion = std::function<void(RemoteConfigStatus status)>;
    // `activated`: whether fetched values took the place of those in force.
    using ActivateCompletion = std::function<void(RemoteConfigStatus status, bool activated)>;

    virtual ~RemoteConfigClient() = default;

    // Replaces the values given for keys that the service has not sent.
    virtual void SetDefaults(Values defaults, Completion completion) = 0;
    // Asks the service for its values, unless values fetched less than
    // `cacheExpiry` ago are at hand; zero always asks afresh.
    virtual void Fetch(std::chrono::milliseconds cacheExpiry, Completion completion) = 0;
    // Puts the values of the last fetch in force.
    virtual void Activate(ActivateCompletion completion) = 0;

    // The program's client: the one given to SetDefaultInstance, or else a
    // LocalRemoteConfigClient made on first use that completes on the current
    // engine's queue. Safe from any thread.
    static std::shared_ptr<RemoteConfigClient> DefaultInstance();
    // Makes `client` the default instance (null goes back to the built-in one)
    // and gives the previous one, so tests can put it back.
    static std::shared_ptr<RemoteConfigClient> SetDefaultInstance(std::shared_ptr<RemoteConfigClient> client);

protected:
    RemoteConfigClient() = default;
    RemoteConfigClient(const RemoteConfigClient&) = default;
    RemoteConfigClient& operator=(const RemoteConfigClient&) = default;
};

}  // namespace Platform
