#pragma once

#include <stdexcept>

#include "platform/di/Container.h"

namespace Modules::DI {

// Thrown when a feature binding is made on a container that has no parent.
class FeatureBindingError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// How every feature binds its role classes: T lives once in its feature's child
// container (bound as itself and all its interfaces there) and every interface
// it implements is bound in the parent, eagerly, to that very object. With
// `isFacade`, the parent binds T itself too. Returns the child's binding for the
// caller to finish (AsSingle).
template <class T>
auto BindInterfacesByParentAndSelfTo(Platform::DI::Container& container, bool isFacade = false) {
    Platform::DI::Container* parent = container.Parent();
    if (parent == nullptr) {
        throw FeatureBindingError("feature classes are bound in a child container, and '" + container.Name() +
                                  "' has no parent");
    }
    if constexpr (Platform::DI::HasInterfaces<T>) {
        if (isFacade) {
            parent->BindInterfacesAndSelfTo<T>().FromContainer(container).AsSingle().Eager();
        } else {
            parent->BindInterfacesTo<T>().FromContainer(container).AsSingle().Eager();
        }
    } else if (isFacade) {
        parent->Bind<T>().FromContainer(container).AsSingle().Eager();
    }
    return container.BindInterfacesAndSelfTo<T>();
}

}  // namespace Modules::DI
