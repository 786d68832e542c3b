#pragma once

namespace Platform::DI {

// The container's initialise hook. Container::Start calls Initialize once on every object bound
// as IInitializable, after every eager object exists: the root container's bindings first, in
// binding order, then each child container's own (children in creation order), an object that
// stands in several lists running once, at its first place.
class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

// The container's dispose hook, also the platform's disposable contract. Container::Dispose calls
// Dispose once on every object bound as IDisposable that exists by then, in the same order as the
// initialise hooks, before it frees anything.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

}  // namespace Platform::DI
