#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "framework/core/systems/ISystem.h"
#include "framework/core/systems/Observable.h"
#include "framework/core/systems/SystemsExtensions.h"

namespace Modules::Systems {

// A system over archetypes of one kind. It joins the registry once it is fully
// built (OnConstructed, called by the container after construction), so the
// entities already registered reach the derived system's own Register; it
// leaves the registry when it is destroyed.
template <class TArchetype>
class BaseSystem : public ISystem {
public:
    BaseSystem() = default;
    BaseSystem(const BaseSystem&) = delete;
    BaseSystem& operator=(const BaseSystem&) = delete;
    ~BaseSystem() override { SystemsExtensions::Forget(*this); }

    // Joins the registry and receives every entity registered so far. Runs once.
    void OnConstructed() {
        if (!joined_) {
            joined_ = true;
            SystemsExtensions::Register(*this);
        }
    }

    // One archetype per registered entity that qualified, in registration order.
    const std::vector<TArchetype>& archetypes() const { return archetypes_; }

protected:
    // Subscribes under `key` unless a subscription with that key exists.
    void AddObservable(const std::string& key, std::function<void()> subscribe,
                       std::function<void()> unsubscribe) {
        if (!observables_.contains(key)) {
            observables_.emplace(key, Observable(std::move(subscribe), std::move(unsubscribe)));
        }
    }

    // Removes and disposes the subscription under `key`, if any.
    void RemoveObservable(const std::string& key) {
        if (auto found = observables_.find(key); found != observables_.end()) {
            Observable observable = std::move(found->second);
            observables_.erase(found);
            observable.Dispose();
        }
    }

    std::vector<TArchetype> archetypes_;

private:
    std::map<std::string, Observable> observables_;
    bool joined_ = false;
};

}  // namespace Modules::Systems
