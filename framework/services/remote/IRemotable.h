#pragma once

#include "framework/services/remote/RemoteInfoHandle.h"

namespace Modules::Remote::Interfaces {

// An object that receives a remote record. With a GetFromRemoteAttribute on
// its class and bound in the container, RemoteManager hands it the remote
// default of the attribute's record class when the manager is made.
class IRemotable {
public:
    virtual ~IRemotable() = default;

    virtual void OnFetched(RemoteInfoHandle remoteInfoHandle) = 0;
};

}  // namespace Modules::Remote::Interfaces
