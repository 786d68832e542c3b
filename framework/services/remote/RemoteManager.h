#pragma once

#include <memory>
#include <typeindex>
#include <vector>

#include "framework/services/remote/IRemotable.h"
#include "framework/services/remote/JsonLibrary.h"
#include "framework/services/remote/RemoteSettings.h"
#include "platform/di/Types.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/Task.h"
#include "platform/remote/RemoteConfigClient.h"

namespace Modules::Remote::Managers {

// The remote configuration records: the defaults of the remote library, looked
// up by exact class, and their publication to the remote-config client. The
// lookups always give the library's defaults; nothing reads values back from
// the client. Main thread only.
class RemoteManager {
public:
    using Dependencies =
        Platform::DI::Types<std::shared_ptr<const Settings::JsonLibrary>,
                            std::shared_ptr<const Settings::RemoteSettings>,
                            std::vector<Interfaces::IRemotable*>, Platform::MainThreadQueue&>;

    // Keeps the assets, takes the client's default instance, and hands each
    // IRemotable whose class carries a GetFromRemoteAttribute the default of
    // the attribute's record class, when the library holds one, in the given
    // order. Throws std::invalid_argument for a null asset. The queue (the
    // engine's) must outlive any load.
    RemoteManager(std::shared_ptr<const Settings::JsonLibrary> jsonLibrary,
                  std::shared_ptr<const Settings::RemoteSettings> remoteSettings,
                  const std::vector<Interfaces::IRemotable*>& remotables, Platform::MainThreadQueue& queue);

    // The first default whose class is exactly `type`; false and null when the
    // library holds none (a default of a subclass does not match).
    bool TryFetch(std::type_index type, const Settings::RemoteDefault*& value) const;

    // The first default of exactly the class T: the library's own object, the
    // same on every call. False and null when there is none.
    template <class T>
    bool TryFetch(const T*& value) const {
        const Settings::RemoteDefault* found = nullptr;
        value = TryFetch(typeid(T), found) ? found->As<T>() : nullptr;
        return value != nullptr;
    }

    // Publishes the defaults to the client, each as its engine JSON under its
    // class's remote key; then fetches with a cache expiry of zero when the
    // settings ask for it; then activates (its flag is ignored). Each step
    // waits for the client's completion, which resumes the load on the main
    // thread through the queue. A default without a remote key, two defaults
    // under one key (RemoteDefaultsError), or a failure the client reports
    // (RemoteConfigError) ends the load with that error, raised from the
    // engine's Step; later steps do not run. The manager may go before the
    // load ends; the load holds the client only weakly, so a client released
    // before it ends fails it too (RemoteConfigError), and a client that keeps
    // a completion it never calls frees the waiting load when it goes.
    Platform::Task LoadAsync();

    // The client that loads talk to.
    const std::shared_ptr<Platform::RemoteConfigClient>& RemoteConfig() const { return remoteConfig_; }

private:
    // The remote key and engine JSON of every default.
    Platform::RemoteConfigClient::Values BuildDefaults() const;

    std::shared_ptr<const Settings::JsonLibrary> jsonLibrary_;
    std::shared_ptr<const Settings::RemoteSettings> remoteSettings_;
    std::shared_ptr<Platform::RemoteConfigClient> remoteConfig_;
    Platform::MainThreadQueue& queue_;
};

}  // namespace Modules::Remote::Managers
