#pragma once

#include <deque>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include "framework/core/systems/BaseComponent.h"
#include "framework/core/systems/IRegistrable.h"
#include "framework/core/systems/SystemsExtensions.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"

namespace Modules::Systems {

// Two components of one exact class on an entity: a broken scene set-up.
class DuplicateComponentError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// A scene entity (T is the entity class itself: `class Entity : public Behaviour<Entity>`).
// It keys its components by exact class when it is created, runs their execute
// step and joins the systems' registry in its first frame, and leaves the
// registry before disposing its components when it is destroyed.
template <class T>
class Behaviour : public Platform::Component, public IRegistrable {
public:
    ~Behaviour() override { SystemsExtensions::Forget(*this); }

    const std::string& Key() const { return key_; }
    void SetKey(std::string key) { key_ = std::move(key); }

    // The entity's components, in the order every step follows. When none are
    // set before the entity is created, it takes the entity components on its
    // own object, in the order they were added.
    void SetComponents(std::vector<BaseComponent<>*> components) {
        components_.clear();
        for (BaseComponent<>* component : components) {
            components_.push_back(component->template GetHandle<BaseComponent<>>());
        }
        componentsSet_ = true;
    }
    void SetChildren(std::vector<Behaviour*> children) {
        children_.clear();
        for (Behaviour* child : children) {
            children_.push_back(child->template GetHandle<Behaviour>());
        }
    }

    const ComponentMap& Components() const override { return componentsByClass_; }

    // Keys the components by exact class and binds those that know their entity.
    virtual void Initialize() {
        for (BaseComponent<>* component : LiveComponents()) {
            const std::type_index type(typeid(*component));
            if (!componentsByClass_.emplace(type, component).second) {
                throw DuplicateComponentError("entity '" + key_ + "' carries two components of class " +
                                              std::string(type.name()));
            }
            if (auto* bound = dynamic_cast<IComponent<T>*>(component)) {
                bound->Initialize(static_cast<T&>(*this));
            }
        }
    }

    virtual void Execute() {
        for (BaseComponent<>* component : LiveComponents()) {
            if (auto* bound = dynamic_cast<IComponent<T>*>(component)) {
                bound->Execute();
            }
        }
    }

    virtual void Dispose() {
        for (BaseComponent<>* component : LiveComponents()) {
            componentsByClass_.erase(std::type_index(typeid(*component)));
            if (auto* bound = dynamic_cast<IComponent<T>*>(component)) {
                bound->Dispose();
            }
        }
    }

    // Follows a path of keys, the first being this entity's; gives the entity
    // at the end of the path, or this entity when no child continues it.
    Behaviour* Find(std::deque<std::string>& path) {
        if (path.empty()) {
            return nullptr;
        }
        const std::string head = path.front();
        path.pop_front();
        if (head != key_) {
            return nullptr;
        }
        if (path.empty()) {
            return this;
        }
        for (const auto& child : children_) {
            if (Behaviour* live = child.Get()) {
                if (Behaviour* result = live->Find(path)) {
                    return result;
                }
            }
        }
        return this;
    }

    // The first direct child with this key, when it is a live TT.
    template <class TT>
    bool TryGetChild(const std::string& key, TT*& child) const {
        child = nullptr;
        for (const auto& handle : children_) {
            Behaviour* live = handle.Get();
            if (live != nullptr && live->key_ == key) {
                child = dynamic_cast<TT*>(live);
                return child != nullptr;
            }
        }
        return false;
    }

    // The component stored under exactly the class TT.
    template <class TT>
    bool TryGetComponent(TT*& result) const {
        result = SystemsExtensions::TryGetBaseComponent<TT>(*this);
        return result != nullptr;
    }

protected:
    void OnCreated() override {
        if (!componentsSet_) {
            SetComponents(gameObject().GetComponents<BaseComponent<>>());
        }
        Initialize();
    }

    void OnFirstFrame() override {
        Execute();
        SystemsExtensions::Register(*this);
        registered_ = true;
    }

    void OnDestroyed() override {
        if (registered_) {
            registered_ = false;
            SystemsExtensions::Unregister(*this);
        }
        Dispose();
    }

private:
    std::vector<BaseComponent<>*> LiveComponents() const {
        std::vector<BaseComponent<>*> live;
        for (const auto& handle : components_) {
            if (BaseComponent<>* component = handle.Get()) {
                live.push_back(component);
            }
        }
        return live;
    }

    std::string key_;
    std::vector<Platform::Handle<BaseComponent<>>> components_;
    std::vector<Platform::Handle<Behaviour>> children_;
    ComponentMap componentsByClass_;
    bool componentsSet_ = false;
    bool registered_ = false;
};

}  // namespace Modules::Systems
