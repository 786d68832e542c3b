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

    // Builds the template's tree under `parent`. The components' OnCreated run
    // once the whole tree exists, in tree order. When building throws, no hook of
    // the new objects runs and they are destroyed at the end of the frame.
    GameObject& Instantiate(const ObjectTemplate& source, Transform* parent = nullptr);

    // While a template is being built: runs `action` once the whole tree exists,
    // before any creation hook, in the order the actions were given (so a
    // component added from data can be linked to objects built after it).
    // Outside a build: runs it now.
    void WhenBuilt(std::function<void()> action);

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

    GameObject& Build(const ObjectTemplate& source, Transform* parent);
    void RequestCreation(Component& component);
    void RunCreation(Component& component);
    void RunCreationFor(GameObject& object);
    void MarkForDestruction(GameObject& object);
    template <class Call>
    void ForEachRunningComponent(Call call);

    std::string name_;
    std::vector<std::shared_ptr<GameObject>> objects_;
    std::vector<std::weak_ptr<Component>> awaitingFirstFrame_;
    std::vector<std::weak_ptr<Component>> deferredCreation_;
    std::vector<std::function<void()>> whenBuilt_;
    int buildDepth_ = 0;
    bool destroyRequested_ = false;
};

}  // namespace Platform
