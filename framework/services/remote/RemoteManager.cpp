/*
 * Hands library defaults to the objects that want them, then publishes the same defaults to the
 * remote-config client. The constructor does the handing over at once; LoadAsync later runs set
 * defaults, fetch if wanted, and activate, one after another. Each step starts a client call,
 * waits for its completion and checks the reported status before the next begins.
 */
#include "framework/services/remote/RemoteManager.h"

#include <chrono>
#include <stdexcept>
#include <string>
#include <utility>

#include "framework/services/remote/GetFromRemoteAttribute.h"
#include "framework/services/remote/RemoteErrors.h"
#include "framework/services/remote/detail/CompletionOnMainThread.h"

namespace Modules::Remote::Managers {

namespace {

using Platform::RemoteConfigClient;
using Platform::RemoteConfigStatus;

void ThrowIfFailed(const RemoteConfigStatus& status, const char* operation) {
    if (!status.succeeded) {
        throw RemoteConfigError(std::string("RemoteManager: the remote-config client failed to ") +
                                operation + ": " + status.error);
    }
}

// The client, while anything still holds it.
std::shared_ptr<RemoteConfigClient> Use(const std::weak_ptr<RemoteConfigClient>& client) {
    // One lock both tests and holds the client, so it cannot go between the check and the call
    // made through the returned pointer.
    std::shared_ptr<RemoteConfigClient> held = client.lock();
    if (held == nullptr) {
        throw RemoteConfigError("RemoteManager: the remote-config client was released before the load ended");
    }
    return held;
}

}  // namespace

RemoteManager::RemoteManager(std::shared_ptr<const Settings::JsonLibrary> jsonLibrary,
                             std::shared_ptr<const Settings::RemoteSettings> remoteSettings,
                             const std::vector<Interfaces::IRemotable*>& remotables,
                             Platform::MainThreadQueue& queue)
    : jsonLibrary_(std::move(jsonLibrary)), remoteSettings_(std::move(remoteSettings)), queue_(queue) {
    // The members are tested because the parameters have already been moved from.
    if (jsonLibrary_ == nullptr || remoteSettings_ == nullptr) {
        throw std::invalid_argument("RemoteManager: the remote library and the remote settings are needed");
    }
    remoteConfig_ = RemoteConfigClient::DefaultInstance();
    for (Interfaces::IRemotable* remotable : remotables) {
        // The marker is a separate base class, so this casts sideways through the object's real
        // class. It gives null for an unmarked object, and also for a null pointer, so both are
        // skipped.
        const auto* attribute = dynamic_cast<const Attributes::IGetFromRemoteAttribute*>(remotable);
        const Settings::RemoteDefault* info = nullptr;
        if (attribute != nullptr && TryFetch(attribute->Type(), info)) {
            remotable->OnFetched(info->Handle());
        }
    }
}

bool RemoteManager::TryFetch(std::type_index type, const Settings::RemoteDefault*& value) const {
    for (const Settings::RemoteDefault& entry : jsonLibrary_->Defaults) {
        if (entry.Type() == type) {
            // The pointer goes into the library's list, so it holds only while the library lives
            // and that list is unchanged.
            value = &entry;
            return true;
        }
    }
    value = nullptr;
    return false;
}

RemoteConfigClient::Values RemoteManager::BuildDefaults() const {
    RemoteConfigClient::Values defaults;
    // Remembers which class took each key, so that the error can name both classes.
    std::map<std::string, std::string> classOfKey;
    for (const Settings::RemoteDefault& entry : jsonLibrary_->Defaults) {
        const auto key = entry.RemoteKey();
        if (!key) {
            throw RemoteDefaultsError("RemoteManager: the remote default of class " + entry.TypeName() +
                                      " carries no AddToRemoteAttribute, so it has no remote key");
        }
        const std::string name(*key);
        // The key belongs to the class, so two records of one class collide here just as two
        // classes with the same key do.
        if (const auto earlier = classOfKey.find(name); earlier != classOfKey.end()) {
            throw RemoteDefaultsError("RemoteManager: the remote defaults of classes " + earlier->second +
                                      " and " + entry.TypeName() + " share the remote key \"" + name + "\"");
        }
        classOfKey.emplace(name, entry.TypeName());
        defaults.emplace(name, entry.ToEngineJson());
    }
    return defaults;
}

Platform::Task RemoteManager::LoadAsync() {
    // Everything the later steps use is copied here, before the first wait, so
    // they never reach back into the manager. The client is held weakly: a
    // client that keeps a completion it never calls would otherwise keep this
    // load alive, and the load the client, forever.
    RemoteConfigClient::Values defaults = BuildDefaults();
    // Only Use turns this into an owning pointer, and just for the length of one call, so no wait
    // keeps the client alive.
    const std::weak_ptr<RemoteConfigClient> client = remoteConfig_;
    Platform::MainThreadQueue& queue = queue_;
    const bool shouldFetch = remoteSettings_->ShouldFetchOnStart();

    using Step = detail::CompletionOnMainThread<RemoteConfigStatus>;
    // The lambda may capture by reference because the awaiter calls it while this coroutine is
    // suspended and its locals still exist. If Use throws in there, the error comes out of this
    // co_await.
    const auto [published] = co_await Step(
        queue, [&](Step::Callback done) { Use(client)->SetDefaults(std::move(defaults), std::move(done)); });
    ThrowIfFailed(published, "set the defaults");

    if (shouldFetch) {
        const auto [fetched] = co_await Step(queue, [&](Step::Callback done) {
            Use(client)->Fetch(std::chrono::milliseconds::zero(), std::move(done));
        });
        // A failed fetch ends the load here, so activation is not tried.
        ThrowIfFailed(fetched, "fetch");
    }

    using Activation = detail::CompletionOnMainThread<RemoteConfigStatus, bool>;
    const auto [activated, ignoredFlag] = co_await Activation(
        queue, [&](Activation::Callback done) { Use(client)->Activate(std::move(done)); });
    // Success is judged by the status alone: a false flag with a good status still ends the load
    // normally.
    static_cast<void>(ignoredFlag);
    ThrowIfFailed(activated, "activate");
}

}  // namespace Modules::Remote::Managers
