#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectTemplate.h"

namespace Platform {

// The objects of one scene, and the per-phase walks the engine runs over them.
// The scene owns every object; Destroy takes effect at the end of the frame,
// when the objects are released and their handles read as gone.
class Scene {
public:
    explicit Scene(std::string name = "Scene");
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    // Destroys whatever is left, running OnDestroyed of every created component.
    ~Scene();

    const std::string& name() const { return name_; }

    // A new empty object, a root or a child of `parent`.
    GameObject& CreateObject(std::string name, Transform* parent = nullptr);

    // Builds the template's tree under `parent`. Once the whole tree exists, the
    // calls queued with AfterBuild run, then the components' OnCreated, in tree
    // order. When building throws (a component cannot be set up, a link cannot
    // be resolved), the objects made so far are destroyed, nothing queued runs,
    // and the error goes on to the caller.
    GameObject& Instantiate(const ObjectTemplate& source, Transform* parent = nullptr);

    // Like Instantiate, but copies the components of `prototype` (an object built
    // from `source` before, in any scene) instead of reading the template's
    // component entries again; the object's own values come from `source`.
    // Gives null, and makes nothing, when the template has children or a
    // component of the prototype cannot be copied (see Component::NewOfSameClass).
    GameObject* Clone(const ObjectTemplate& source, const GameObject& prototype, Transform* parent = nullptr);

    // Runs `call` when the tree being instantiated is complete, before any of
    // its creation hooks: how a component set up from a template finds the other
    // objects of that template it refers to. Calls run in the order queued (also
    // those queued by a call); outside a build, `call` runs at once.
    void AfterBuild(std::function<void()> call);

    // Marks the object, its descendants and their components for destruction at
    // the end of the frame. Calling it again is harmless.
    void Destroy(GameObject& object);
    void Destroy(Component& component);

    // Destroys every object now (scene teardown).
    void Clear();

    // The first live object with this name, or null.
    GameObject* Find(std::string_view name) const;

    // Every live object, in creation order.
    std::size_t objectCount() const { return objects_.size(); }
    GameObject& GetObjectAt(std::size_t index) const { return *objects_.at(index); }

    // Frame phases, run by the engine in this order each frame.
    void RunFirstFrameCalls();
    void RunFixedUpdate();
    void RunUpdate();
    void RunAfterFrame();
    void DestroyPending();

private:
    friend class GameObject;

    // An object with the entry's own values (name, activity, layer, place), no components.
    GameObject& CreateFromEntry(const ObjectTemplate& source, Transform* parent);
    GameObject& Build(const ObjectTemplate& source, Transform* parent);
    void FinishBuild();
    void RunDeferredCreation();
    void AbandonBuild(std::size_t firstNewObject);
    void RequestCreation(Component& component);
    void RunCreation(Component& component);
    void RunCreationFor(GameObject& object);
    void MarkForDestruction(GameObject& object);
    template <class Call>
    void ForEachRunningComponent(FrameCall hook, Call call);
    // Adds the per-frame hooks of a component's class to those of its object.
    void NoteFrameCalls(const GameObject& object, const ComponentClass& componentClass);
    // Drops `removed` (in the scene's order) from the scene's lists.
    void RemoveObjects(const std::vector<GameObject*>& removed);

    std::string name_;
    std::vector<std::shared_ptr<GameObject>> objects_;
    // For each object (same index), the frame hooks any of its components' classes
    // ever had: the walks skip an object whose flags lack theirs without looking at
    // its components.
    std::vector<unsigned char> objectFrameCalls_;
    // Objects marked for destruction and not yet processed, and memory kept for
    // the lists of a round of destruction.
    std::vector<GameObject*> markedObjects_;
    std::vector<GameObject*> spareMarked_;
    std::vector<std::shared_ptr<GameObject>> spareDoomed_;
    std::vector<std::weak_ptr<Component>> awaitingFirstFrame_;
    std::vector<std::shared_ptr<Component>> deferredCreation_;
    std::vector<std::function<void()>> afterBuild_;
    std::vector<std::shared_ptr<Component>> cloneCopies_;  // memory for Clone's copies
    int buildDepth_ = 0;
    bool destroyRequested_ = false;
    bool componentDestroyRequested_ = false;  // by Destroy(Component&), since the last pass
};

}  // namespace Platform
