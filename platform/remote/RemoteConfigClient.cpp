/*
 * Keeps one process-wide client behind a mutex and creates the local one when the slot is found
 * empty.
 */
#include "platform/remote/RemoteConfigClient.h"

#include <mutex>
#include <utility>

#include "platform/remote/LocalRemoteConfigClient.h"

namespace Platform {
namespace {

std::mutex defaultMutex;
std::shared_ptr<RemoteConfigClient> defaultInstance;

}  // namespace

std::shared_ptr<RemoteConfigClient> RemoteConfigClient::DefaultInstance() {
    std::lock_guard lock(defaultMutex);
    if (!defaultInstance) {
        defaultInstance = std::make_shared<LocalRemoteConfigClient>();
    }
    return defaultInstance;
}

std::shared_ptr<RemoteConfigClient> RemoteConfigClient::SetDefaultInstance(
    std::shared_ptr<RemoteConfigClient> client) {
    std::lock_guard lock(defaultMutex);
    // Storing null empties the slot, so the next DefaultInstance call builds a new local client;
    // the result is null if no client was held.
    return std::exchange(defaultInstance, std::move(client));
}

}  // namespace Platform
