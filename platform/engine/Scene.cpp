#include "platform/engine/Scene.h"

#include <algorithm>
#include <typeinfo>
#include <utility>

#include "platform/engine/FrameWork.h"

namespace Platform {

Scene::Scene(std::string name) : name_(std::move(name)) {}

Scene::~Scene() {
    Clear();
}

GameObject& Scene::CreateObject(std::string name, Transform* parent) {
    auto object = std::make_shared<GameObject>(*this, std::move(name));
    GameObject& result = *object;
    result.sceneIndex_ = objects_.size();
    objects_.push_back(std::move(object));
    objectFrameCalls_.push_back(0);
    if (parent != nullptr) {
        result.transform().SetParent(parent, false);
    }
    return result;
}

GameObject& Scene::Instantiate(const ObjectTemplate& source, Transform* parent) {
    const std::size_t firstNewObject = objects_.size();
    ++buildDepth_;
    GameObject* root = nullptr;
    try {
        root = &Build(source, parent);
        if (buildDepth_ == 1) {
            FinishBuild();
        }
    } catch (...) {
        if (--buildDepth_ == 0) {
            AbandonBuild(firstNewObject);
        }
        throw;
    }
    if (--buildDepth_ == 0) {
        RunDeferredCreation();
    }
    return *root;
}

GameObject* Scene::Clone(const ObjectTemplate& source, const GameObject& prototype, Transform* parent) {
    if (!source.children.empty() || prototype.components_.size() != source.components.size()) {
        return nullptr;
    }
    // The copies are made first, so that nothing is made when one cannot be. The
    // list's memory is kept for the next copy (taken, so that a copy made inside
    // this one has a list of its own).
    std::vector<std::shared_ptr<Component>> copies;
    copies.swap(cloneCopies_);
    copies.clear();
    for (const auto& component : prototype.components_) {
        auto copy = component->NewOfSameClass();
        if (copy == nullptr) {
            return nullptr;
        }
        // A subclass that does not copy itself would come back as its base.
        const Component& original = *component;
        const Component& made = *copy;
        if (typeid(made) != typeid(original)) {
            return nullptr;
        }
        copies.push_back(std::move(copy));
    }

    // The same steps as building from the template, with the entries' reading
    // replaced by the copies taking the prototype's values.
    ++buildDepth_;
    GameObject& object = CreateFromEntry(source, parent);
    object.components_.reserve(copies.size());
    for (std::size_t i = 0; i < copies.size(); ++i) {
        object.Attach(std::move(copies[i]), *prototype.components_[i]->class_);
    }
    copies.clear();
    cloneCopies_.swap(copies);
    const Component::Counterpart counterpart = [&prototype,
                                                &object](const Component& original) -> Component* {
        for (std::size_t i = 0; i < prototype.components_.size(); ++i) {
            if (prototype.components_[i].get() == &original) {
                return i < object.components_.size() ? object.components_[i].get() : nullptr;
            }
        }
        return nullptr;
    };
    for (std::size_t i = 0; i < prototype.components_.size(); ++i) {
        object.components_[i]->CopyFrom(*prototype.components_[i], counterpart);
    }
    if (--buildDepth_ == 0) {
        FinishBuild();
        RunDeferredCreation();
    }
    return &object;
}

void Scene::RunDeferredCreation() {
    // Creation hooks run only once the whole tree exists, so a component may
    // look up its siblings and children in OnCreated.
    // Held, not merely watched: a hook that clears the scene releases the objects,
    // and their components read as destroyed then.
    std::vector<std::shared_ptr<Component>> pending;
    pending.swap(deferredCreation_);
    for (const auto& component : pending) {
        if (!component->destroying_ && component->owner_->activeInHierarchy()) {
            RunCreation(*component);
        }
    }
    // The list's memory serves the next build, unless a hook started one of its own.
    pending.clear();
    if (deferredCreation_.empty()) {
        deferredCreation_.swap(pending);
    }
}

void Scene::AfterBuild(std::function<void()> call) {
    if (buildDepth_ > 0) {
        afterBuild_.push_back(std::move(call));
    } else {
        call();
    }
}

void Scene::FinishBuild() {
    // Indexed, as a call may queue further calls.
    for (std::size_t i = 0; i < afterBuild_.size(); ++i) {
        auto call = std::move(afterBuild_[i]);
        call();
    }
    afterBuild_.clear();
}

void Scene::AbandonBuild(std::size_t firstNewObject) {
    // A half-built tree must not stay in the scene, nor its queued calls and
    // creation hooks run with the next build. Nothing of it was created yet, so
    // no destruction hook runs either.
    afterBuild_.clear();
    deferredCreation_.clear();
    for (std::size_t i = firstNewObject; i < objects_.size(); ++i) {
        MarkForDestruction(*objects_[i]);
        destroyRequested_ = true;
    }
}

GameObject& Scene::CreateFromEntry(const ObjectTemplate& source, Transform* parent) {
    GameObject& object = CreateObject(source.name, parent);
    object.active_ = source.active;
    object.layer_ = source.layer;
    Transform& transform = object.transform();
    transform.SetLocalPosition(source.localPosition);
    transform.SetLocalScale(source.localScale);
    transform.SetLocalRotation(source.localRotation);
    return object;
}

GameObject& Scene::Build(const ObjectTemplate& source, Transform* parent) {
    GameObject& object = CreateFromEntry(source, parent);
    for (const auto& addComponent : source.components) {
        addComponent(object);
    }
    for (const auto& child : source.children) {
        Build(child, &object.transform());
    }
    return object;
}

void Scene::RequestCreation(Component& component) {
    if (buildDepth_ > 0) {
        deferredCreation_.push_back(component.shared_from_this());
        return;
    }
    if (component.owner_->activeInHierarchy()) {
        RunCreation(component);
    }
}

void Scene::RunCreation(Component& component) {
    if (component.created_ || component.destroying_) {
        return;
    }
    component.created_ = true;
    if (component.class_->RunsAny()) {
        awaitingFirstFrame_.push_back(component.weak_from_this());
    }
    component.OnCreated();
}

void Scene::RunCreationFor(GameObject& object) {
    if (buildDepth_ > 0) {
        for (const auto& component : object.components_) {
            deferredCreation_.push_back(component);
        }
    } else {
        for (std::size_t i = 0; i < object.components_.size(); ++i) {
            RunCreation(*object.components_[i]);
        }
    }
    for (std::size_t i = 0; i < object.transform_.children_.size(); ++i) {
        GameObject& child = object.transform_.children_[i]->gameObject();
        if (child.active_) {
            RunCreationFor(child);
        }
    }
}

void Scene::Destroy(GameObject& object) {
    if (object.destroying_) {
        return;
    }
    MarkForDestruction(object);
    destroyRequested_ = true;
}

void Scene::MarkForDestruction(GameObject& object) {
    if (!object.destroying_) {
        object.destroying_ = true;
        ++object.componentsVersion_;
        markedObjects_.push_back(&object);
    }
    for (const auto& component : object.components_) {
        component->destroying_ = true;
    }
    for (Transform* child : object.transform_.children_) {
        MarkForDestruction(child->gameObject());
    }
}

void Scene::Destroy(Component& component) {
    component.destroying_ = true;
    if (component.owner_ != nullptr) {
        ++component.owner_->componentsVersion_;
    }
    destroyRequested_ = true;
    componentDestroyRequested_ = true;
}

void Scene::Clear() {
    for (const auto& object : objects_) {
        MarkForDestruction(*object);
    }
    destroyRequested_ = true;
    DestroyPending();
}

GameObject* Scene::Find(std::string_view name) const {
    for (const auto& object : objects_) {
        if (!object->destroying_ && object->name_ == name) {
            return object.get();
        }
    }
    return nullptr;
}

void Scene::RunFirstFrameCalls() {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < awaitingFirstFrame_.size(); ++i) {
        auto component = awaitingFirstFrame_[i].lock();
        if (!component || component->started_ || component->destroying_) {
            continue;
        }
        if (!component->isActiveAndEnabled()) {
            awaitingFirstFrame_[kept++] = awaitingFirstFrame_[i];
            continue;
        }
        component->started_ = true;
        Component& starting = *component;
        RunFrameWork(typeid(starting), [&] { starting.OnFirstFrame(); });
    }
    awaitingFirstFrame_.resize(kept);
}

template <class Call>
void Scene::ForEachRunningComponent(FrameCall hook, Call call) {
    // Walked by index with the sizes read again after each call: objects and
    // components created during the walk are appended, and destruction waits
    // for the end of the frame, so nothing moves under the walk.
    const auto bit = static_cast<unsigned char>(hook);
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        if ((objectFrameCalls_[i] & bit) == 0) {
            continue;
        }
        GameObject* object = objects_[i].get();
        for (std::size_t j = 0; j < object->components_.size(); ++j) {
            Component* component = object->components_[j].get();
            if (component->started_ && component->enabled_ && !component->destroying_ &&
                component->class_->Runs(hook) && object->activeInHierarchy()) {
                // A component that throws misses the rest of this call; the others go on.
                Component& running = *component;
                RunFrameWork(typeid(running), [&] { call(running); });
            }
        }
    }
}

void Scene::RunFixedUpdate() {
    ForEachRunningComponent(FrameCall::FixedUpdate, [](Component& component) { component.OnFixedUpdate(); });
}

void Scene::RunUpdate() {
    ForEachRunningComponent(FrameCall::Update, [](Component& component) { component.OnUpdate(); });
}

void Scene::RunAfterFrame() {
    ForEachRunningComponent(FrameCall::AfterFrame, [](Component& component) { component.OnAfterFrame(); });
}

void Scene::NoteFrameCalls(const GameObject& object, const ComponentClass& componentClass) {
    objectFrameCalls_.at(object.sceneIndex_) |= componentClass.FrameCallFlags();
}

void Scene::RemoveObjects(const std::vector<GameObject*>& removed) {
    // `removed` is in the scene's order: both lists close up in step from the
    // first of them, and each object moved learns its new place.
    std::size_t kept = removed.front()->sceneIndex_;
    std::size_t next = 0;
    for (std::size_t i = kept; i < objects_.size(); ++i) {
        if (next < removed.size() && objects_[i].get() == removed[next]) {
            ++next;
            continue;
        }
        if (kept != i) {
            objects_[kept] = std::move(objects_[i]);
            objectFrameCalls_[kept] = objectFrameCalls_[i];
            objects_[kept]->sceneIndex_ = kept;
        }
        ++kept;
    }
    objects_.resize(kept);
    objectFrameCalls_.resize(kept);
}

void Scene::DestroyPending() {
    // Destruction hooks may destroy further objects; keep going until none is left.
    while (destroyRequested_) {
        destroyRequested_ = false;

        // Components destroyed on their own, on objects that stay (only Destroy of
        // a component makes them: a destroyed object takes its components along).
        // A hook below that destroys a component asks for the next round.
        const bool componentsToRemove = std::exchange(componentDestroyRequested_, false);
        for (std::size_t i = 0; componentsToRemove && i < objects_.size(); ++i) {
            GameObject& object = *objects_[i];
            if (object.destroying_) {
                continue;
            }
            auto& components = object.components_;
            for (std::size_t j = 0; j < components.size(); ++j) {
                if (components[j]->destroying_ && components[j]->created_) {
                    components[j]->created_ = false;
                    Component& component = *components[j];
                    RunFrameWork(typeid(component), [&] { component.OnDestroyed(); });
                }
            }
            std::erase_if(components, [](const auto& component) { return component->destroying_; });
        }

        // The objects marked since the last round, in the scene's order. Those a
        // hook below marks wait for the next round, which runs their hooks too.
        // The lists are the round's own (a hook may clear the scene, which runs a
        // pass of its own); their memory comes from the kept ones and goes back.
        std::vector<GameObject*> processing;
        processing.swap(markedObjects_);
        markedObjects_.swap(spareMarked_);
        if (processing.empty()) {
            spareMarked_.swap(processing);
            continue;
        }
        std::sort(processing.begin(), processing.end(),
                  [](const GameObject* a, const GameObject* b) { return a->sceneIndex_ < b->sceneIndex_; });
        // Held until the round ends, so that they outlive their removal from the list.
        std::vector<std::shared_ptr<GameObject>> doomed;
        doomed.swap(spareDoomed_);
        for (GameObject* object : processing) {
            doomed.push_back(objects_[object->sceneIndex_]);
        }
        for (const auto& object : doomed) {
            for (std::size_t j = 0; j < object->components_.size(); ++j) {
                Component& component = *object->components_[j];
                if (component.created_) {
                    component.created_ = false;
                    RunFrameWork(typeid(component), [&] { component.OnDestroyed(); });
                }
            }
        }
        for (const auto& object : doomed) {
            for (Transform* child : object->transform_.children_) {
                child->LoseParent();
            }
            object->transform_.children_.clear();
            object->transform_.Detach();
        }
        RemoveObjects(processing);
        processing.clear();
        spareMarked_.swap(processing);
        doomed.clear();
        spareDoomed_.swap(doomed);
    }
}

}  // namespace Platform
