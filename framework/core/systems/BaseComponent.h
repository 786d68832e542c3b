#pragma once

#include "platform/engine/Component.h"

namespace Modules::Systems {

// A component bound to its entity (T is the entity class).
template <class T>
class IComponent {
public:
    virtual ~IComponent() = default;
    virtual void Initialize(T& behaviour) = 0;
    virtual void Execute() = 0;
    virtual void Dispose() = 0;
};

// BaseComponent<> is the base of every entity component; one that derives from
// it directly is a pure data holder. BaseComponent<T> also knows its entity.
template <class T = void>
class BaseComponent;

template <>
class BaseComponent<void> : public Platform::Component {
public:
    ~BaseComponent() override = default;
};

template <class T>
class BaseComponent : public BaseComponent<void>, public IComponent<T> {
public:
    // The owning entity; null until the entity has initialised.
    T* Behaviour() const { return behaviour_; }

    void Initialize(T& behaviour) override { behaviour_ = &behaviour; }
    void Execute() override {}
    void Dispose() override {}

private:
    T* behaviour_ = nullptr;  // the entity outlives the components it disposes
};

}  // namespace Modules::Systems
