#pragma once

#include <functional>
#include <memory>

#include "platform/engine/ComponentClass.h"
#include "platform/engine/Handle.h"

namespace Platform {

class GameObject;
class Transform;

// Base of everything attached to a scene object. The engine calls the hooks
// below; a component never calls them itself.
//
// Order of life: OnCreated as soon as the component is added to an object that
// is active in the hierarchy (or when the object first becomes so); then, at the
// start of the next frame in which it is active and enabled, OnFirstFrame; then
// in every frame OnFixedUpdate (once per fixed step), OnUpdate and OnAfterFrame;
// OnDestroyed once when it is destroyed, if OnCreated ran.
class Component : public std::enable_shared_from_this<Component> {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    // The object this component is attached to. Not available in the constructor.
    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;

    // A disabled component gets no frame calls; it still gets OnDestroyed.
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }

    // Enabled, and its object active in the hierarchy.
    bool isActiveAndEnabled() const;

    // True from the Destroy call on (the object is still there until the frame ends).
    bool IsDestroying() const { return destroying_; }

    // A handle that tells when this component is gone.
    template <class T = Component>
    Handle<T> GetHandle() {
        return Handle<T>(std::weak_ptr<T>(std::dynamic_pointer_cast<T>(shared_from_this())));
    }

protected:
    virtual void OnCreated() {}
    virtual void OnFirstFrame() {}
    virtual void OnUpdate() {}
    virtual void OnFixedUpdate() {}
    virtual void OnAfterFrame() {}
    virtual void OnDestroyed() {}

    // Copying an object's components (Scene::Clone). A class that can be copied
    // gives a new, unattached component of its own class; null (the default)
    // says it cannot, and the object is then built from its template instead.
    virtual std::shared_ptr<Component> NewOfSameClass() const { return nullptr; }
    // Runs on the attached copy, once every component of the copy exists and
    // before any creation hook: takes `source`'s values as its template entry
    // would have set them. `counterpart` gives the copy's component standing
    // where a component of the source's object stands (null for any other).
    using Counterpart = std::function<Component*(const Component&)>;
    virtual void CopyFrom(const Component& /*source*/, const Counterpart& /*counterpart*/) {}

private:
    friend class GameObject;
    friend class Scene;
    friend class ComponentClass;  // reads which frame hooks a class overrides

    // This component as a T, or null: the typed look-up of its concrete class.
    template <class T>
    T* As() {
        return class_->Cast<T>(*this);
    }

    GameObject* owner_ = nullptr;  // the owner outlives its components
    // The record of its concrete class, set when attached: every component an
    // object holds has one.
    ComponentClass* class_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool destroying_ = false;
};

}  // namespace Platform
