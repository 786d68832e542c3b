/*
 * Keeps an object's components, active flag and transform links in step with its scene, which
 * decides whether OnCreated runs at once or waits for a tree build or an activation.
 */
#include "platform/engine/GameObject.h"

#include "platform/engine/Scene.h"

namespace Platform {

Transform& Component::transform() const {
    return owner_->transform();
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && owner_ != nullptr && owner_->activeInHierarchy();
}

GameObject::GameObject(Scene& scene, std::string name)
    : scene_(scene), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() {
    // The transform dies with this object, so its links to children and parent are cut first.
    for (Transform* child : transform_.children_) {
        child->LoseParent();
    }
    transform_.children_.clear();
    transform_.Detach();
}

bool GameObject::activeInHierarchy() const {
    for (const Transform* current = &transform_; current != nullptr; current = current->parent()) {
        if (!current->gameObject().active_) {
            return false;
        }
    }
    return true;
}

void GameObject::SetActive(bool active) {
    if (active_ == active) {
        return;
    }
    active_ = active;
    // Under an inactive ancestor nothing runs yet; activating that ancestor later walks down to
    // this object.
    if (active_ && activeInHierarchy()) {
        scene_.RunCreationFor(*this);
    }
}

void GameObject::Attach(std::shared_ptr<Component> component, ComponentClass& componentClass) {
    // Creation reads both owner and class, so they are set before RequestCreation.
    component->owner_ = this;
    component->class_ = &componentClass;
    Component& added = *component;
    components_.push_back(std::move(component));
    // Outdates GetComponent's kept answer, a kept null included.
    ++componentsVersion_;
    scene_.NoteFrameCalls(*this, componentClass);
    scene_.RequestCreation(added);
}

}  // namespace Platform
