#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Transform.h"

namespace Platform {

class Scene;

// A named object of the scene: a transform, an activation flag, a layer and a
// list of components it owns. Objects are made and owned by their Scene.
class GameObject : public std::enable_shared_from_this<GameObject> {
public:
    GameObject(Scene& scene, std::string name);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene& scene() const { return scene_; }

    // Layer index 0..31, for layer masks.
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    // The object's own flag, and whether it and every ancestor are active.
    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;
    // Activating an object (or an ancestor) runs OnCreated of components that
    // were added while it was inactive.
    void SetActive(bool active);

    // Adds a new component made from `args`. Its OnCreated runs before this
    // returns when the object is active in the hierarchy.
    template <class T, class... Args>
    requires std::is_base_of_v<Component, T> T& AddComponent(Args&&... args) {
        auto component = std::make_shared<T>(std::forward<Args>(args)...);
        T& result = *component;
        Attach(component, ComponentClass::Of<T>());
        return result;
    }

    // The first component that is a T or derives from T, or null. The answer for
    // each component comes from its concrete class's record (see ComponentClass),
    // so the look-up compares no type names once a class has been asked about.
    template <class T>
    T* GetComponent() const {
        // The last answer is kept: layout and widgets ask one object for the same
        // class many times a frame, and the answer holds while the components stay.
        const ComponentClass::Key key = ComponentClass::KeyOf<std::remove_cv_t<T>>();
        if (lastLookup_.key == key && lastLookup_.version == componentsVersion_) {
            return static_cast<T*>(lastLookup_.found);
        }
        T* found = nullptr;
        for (const auto& component : components_) {
            if (!component->destroying_) {
                if (T* match = component->As<T>()) {
                    found = match;
                    break;
                }
            }
        }
        lastLookup_ = {key, componentsVersion_, const_cast<std::remove_cv_t<T>*>(found)};
        return found;
    }

    // Every component that is a T or derives from T, in the order they were added.
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> result;
        for (const auto& component : components_) {
            if (!component->destroying_) {
                if (T* match = component->As<T>()) {
                    result.push_back(match);
                }
            }
        }
        return result;
    }

    // The first T on this object or any descendant, depth first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) {
        if (!includeInactive && !activeInHierarchy()) {
            return nullptr;
        }
        if (T* own = GetComponent<T>()) {
            return own;
        }
        for (Transform* child : transform_.children()) {
            if (T* found = child->gameObject().template GetComponentInChildren<T>(includeInactive)) {
                return found;
            }
        }
        return nullptr;
    }

    // A handle that tells when this object is gone.
    Handle<GameObject> GetHandle() { return Handle<GameObject>(weak_from_this()); }

    // True from the Destroy call on (the object is still there until the frame ends).
    bool IsDestroying() const { return destroying_; }

    std::size_t componentCount() const { return components_.size(); }

    // Changes whenever a component is added to this object or destroyed (also
    // with the whole object): what a look-up of its components found stays true
    // while this stays the same.
    std::uint64_t componentsVersion() const { return componentsVersion_; }
    Component& GetComponentAt(std::size_t index) const { return *components_.at(index); }

private:
    friend class Scene;

    void Attach(std::shared_ptr<Component> component, ComponentClass& componentClass);

    Scene& scene_;
    std::string name_;
    Transform transform_;
    int layer_ = 0;
    bool active_ = true;
    bool destroying_ = false;
    std::vector<std::shared_ptr<Component>> components_;
    std::uint64_t componentsVersion_ = 0;
    // GetComponent's last answer, true while componentsVersion_ is the one kept.
    struct Lookup {
        ComponentClass::Key key = nullptr;
        std::uint64_t version = 0;
        void* found = nullptr;
    };
    mutable Lookup lastLookup_;
    std::size_t sceneIndex_ = 0;  // where the scene keeps it, kept up to date by the scene
};

}  // namespace Platform
