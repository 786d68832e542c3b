#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "framework/core/pools/PoolSettings.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Transform.h"

namespace Modules::Pool {

template <class O = void>
class Pool;

// The base of every pool, `Pool<>`. Constructing a pool makes it the current
// pool of PoolExtensions; destroying the current pool leaves no current pool
// (a newer pool stays current when an older one goes).
template <>
class Pool<void> {
public:
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;
    virtual ~Pool();

    // Gives the object back to the pool; nothing happens when the pool does not hold it.
    virtual void Despawn(Platform::GameObject& instance) = 0;

protected:
    Pool();
};

// A pool of scene objects made from keys of class O (templates), kept
// deactivated under a container object and handed out again instead of being
// made anew. Each key has a queue of entries, oldest first; the pool has no
// upper bound. A separate frozen set holds objects aside. The container and the
// scene must outlive the pool. Main thread only.
//
// Pools are built by a subclass's factory, which constructs the pool and then
// calls PrepareRows: the settings rows are prepared only once the pool is
// complete, so CreateObject and the hooks of the subclass run.
template <class O>
class Pool : public Pool<> {
public:
    // Hands out the oldest free object of `key` (making one when none is free,
    // and preparing the key first when it has no queue) and returns its
    // component of class T. When the object carries no T the result is null
    // and the object stays free: it is neither marked in use nor activated.
    template <class T>
    T* Spawn(const O& key);

    // Marks the entry holding `instance` free and runs OnDespawned (again, when
    // it is already free). Nothing happens when no entry holds it. The frozen
    // set is not touched.
    void Despawn(Platform::GameObject& instance) override;

    // Despawns every object of `key`, in queue order, free or not.
    void DespawnAll(const O& key);

    // Without `destroy`: marks every object of `key` free and runs OnReset.
    // With it: destroys every object of `key`, takes them out of the frozen set,
    // and forgets the key, so the next Spawn starts afresh.
    void ResetAll(const O& key, bool destroy = false);

    // Adds `instance` to the frozen set and runs OnFreezed; nothing happens
    // when it is already frozen. Whether it is free does not change.
    void Freeze(Platform::GameObject& instance);

    // Takes `instance` out of the frozen set, runs OnUnfreezed and returns its
    // component of class T; null, without the hook, when it was not frozen.
    template <class T>
    T* Unfreeze(Platform::GameObject& instance);

    // The number of entries of `key` (0 when it has no queue), and how many are in use.
    std::size_t CountOf(const O& key) const;
    std::size_t InUseCountOf(const O& key) const;
    bool HasQueue(const O& key) const { return _pooledObjects.contains(key); }
    bool IsFrozen(const Platform::GameObject& instance) const;

protected:
    // One pooled object.
    struct PoolTuple {
        PoolTuple(bool free, Platform::GameObject& instance) : isFree(free), obj(instance.GetHandle()) {}
        bool isFree;
        Platform::Handle<Platform::GameObject> obj;
    };

    Pool(const PoolSettings<O>& poolSettings, Platform::Transform& instanceContainer)
        : _instanceContainer(instanceContainer), rows_(poolSettings.Tuples) {}

    // Prepares each settings row, in order. Called once by the factory.
    void PrepareRows();

    // Makes objects of `key` until its queue holds `count` (none when it holds
    // as many already); a new key gets a queue even when `count` is 0 or below.
    virtual void Prepare(const O& key, std::int32_t count);

    // Makes one new object from `reference`; a subclass calls OnCreated on it.
    virtual Platform::GameObject& CreateObject(const O& reference) = 0;

    virtual void OnReset(Platform::GameObject& item) { item.SetActive(false); }
    virtual void OnSpawned(Platform::GameObject& item) { item.SetActive(true); }
    virtual void OnUnfreezed(Platform::GameObject& item) { item.SetActive(true); }
    virtual void OnDespawned(Platform::GameObject& item) { item.SetActive(false); }
    virtual void OnCreated(Platform::GameObject& item) {
        item.SetActive(false);
        item.transform().SetParent(&_instanceContainer, true);
    }
    virtual void OnFreezed(Platform::GameObject& item) { item.SetActive(false); }

    std::map<O, std::vector<PoolTuple>> _pooledObjects;
    Platform::Transform& _instanceContainer;
    std::vector<Platform::Handle<Platform::GameObject>> _freezedObjects;

private:
    // Entries whose object the scene has destroyed behind the pool's back can
    // never be handed out again; they are dropped when their queue is walked.
    static void DropDestroyed(std::vector<PoolTuple>& queue) {
        std::erase_if(queue, [](const PoolTuple& entry) { return !entry.obj.IsAlive(); });
    }

    std::vector<typename PoolSettings<O>::ContainerTuple> rows_;
};

template <class O>
void Pool<O>::PrepareRows() {
    const auto rows = std::move(rows_);
    rows_.clear();
    for (const auto& row : rows) {
        Prepare(row.Template, row.Count);
    }
}

template <class O>
void Pool<O>::Prepare(const O& key, std::int32_t count) {
    auto& queue = _pooledObjects[key];
    DropDestroyed(queue);
    while (std::cmp_less(queue.size(), count)) {
        queue.emplace_back(true, CreateObject(key));
    }
}

template <class O>
template <class T>
T* Pool<O>::Spawn(const O& key) {
    if (!_pooledObjects.contains(key)) {
        Prepare(key, 1);
    }
    auto& queue = _pooledObjects.at(key);
    DropDestroyed(queue);
    auto taken =
        std::find_if(queue.begin(), queue.end(), [](const PoolTuple& entry) { return entry.isFree; });
    if (taken == queue.end()) {
        queue.emplace_back(true, CreateObject(key));
        taken = std::prev(queue.end());
    }
    Platform::GameObject& object = *taken->obj;
    T* component = object.template GetComponent<T>();
    if (component == nullptr) {
        return nullptr;
    }
    taken->isFree = false;
    OnSpawned(object);
    return component;
}

template <class O>
void Pool<O>::Despawn(Platform::GameObject& instance) {
    for (auto& [key, queue] : _pooledObjects) {
        for (PoolTuple& entry : queue) {
            if (entry.obj.Get() == &instance) {
                entry.isFree = true;
                OnDespawned(instance);
                return;
            }
        }
    }
}

template <class O>
void Pool<O>::DespawnAll(const O& key) {
    const auto found = _pooledObjects.find(key);
    if (found == _pooledObjects.end()) {
        return;
    }
    DropDestroyed(found->second);
    for (const PoolTuple& entry : std::vector<PoolTuple>(found->second)) {
        if (Platform::GameObject* object = entry.obj.Get()) {
            Despawn(*object);
        }
    }
}

template <class O>
void Pool<O>::ResetAll(const O& key, bool destroy) {
    const auto found = _pooledObjects.find(key);
    if (found == _pooledObjects.end()) {
        return;
    }
    DropDestroyed(found->second);
    if (!destroy) {
        for (PoolTuple& entry : found->second) {
            entry.isFree = true;
            OnReset(*entry.obj);
        }
        return;
    }
    const std::vector<PoolTuple> entries = std::move(found->second);
    _pooledObjects.erase(found);
    for (const PoolTuple& entry : entries) {
        Platform::GameObject* object = entry.obj.Get();
        if (object == nullptr) {
            continue;
        }
        std::erase_if(_freezedObjects, [object](const auto& frozen) { return frozen.Get() == object; });
        object->scene().Destroy(*object);
    }
}

template <class O>
void Pool<O>::Freeze(Platform::GameObject& instance) {
    if (IsFrozen(instance)) {
        return;
    }
    _freezedObjects.push_back(instance.GetHandle());
    OnFreezed(instance);
}

template <class O>
template <class T>
T* Pool<O>::Unfreeze(Platform::GameObject& instance) {
    const auto found = std::find_if(_freezedObjects.begin(), _freezedObjects.end(),
                                    [&instance](const auto& frozen) { return frozen.Get() == &instance; });
    if (found == _freezedObjects.end()) {
        return nullptr;
    }
    _freezedObjects.erase(found);
    OnUnfreezed(instance);
    return instance.template GetComponent<T>();
}

template <class O>
bool Pool<O>::IsFrozen(const Platform::GameObject& instance) const {
    return std::any_of(_freezedObjects.begin(), _freezedObjects.end(),
                       [&instance](const auto& frozen) { return frozen.Get() == &instance; });
}

template <class O>
std::size_t Pool<O>::CountOf(const O& key) const {
    const auto found = _pooledObjects.find(key);
    return found == _pooledObjects.end() ? 0 : found->second.size();
}

template <class O>
std::size_t Pool<O>::InUseCountOf(const O& key) const {
    const auto found = _pooledObjects.find(key);
    if (found == _pooledObjects.end()) {
        return 0;
    }
    return static_cast<std::size_t>(std::count_if(found->second.begin(), found->second.end(),
                                                  [](const PoolTuple& entry) { return !entry.isFree; }));
}

}  // namespace Modules::Pool
