#pragma once

#include <utility>

#include "platform/di/Object.h"

namespace Modules::Remote {

// A remote record of a class known only at run time, handed to an IRemotable.
// It refers to the remote library's own object, which lives as long as the
// library.
class RemoteInfoHandle final {
public:
    explicit RemoteInfoHandle(Platform::DI::Object remoteInfo) : remoteInfo_(std::move(remoteInfo)) {}

    // The record as a T when it is of class T or of a subclass; null otherwise.
    template <class T>
    const T* GetRemoteInfo() const {
        return remoteInfo_.As<const T>();
    }

private:
    Platform::DI::Object remoteInfo_;
};

}  // namespace Modules::Remote
