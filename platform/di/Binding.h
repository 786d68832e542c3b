#pragma once

// The binding started by Container::Bind, BindInterfacesTo or BindInterfacesAndSelfTo. Finish it
// in the same statement or keep it until the container starts:
//
//     container.Bind<RemoteManager>().WithArguments(jsonLibrary, remoteSettings).AsSingle().Eager();
//     container.Bind<LoopManager>().FromNewComponentOn(gameContainer).AsSingle();
//     parent.BindInterfacesTo<MiningEventsController>().FromContainer(child).AsSingle().Eager();
//     container.Bind<DIManager>().AsSingle().CopyIntoAllChildren();
//     child.Bind<RewardController>().To<CurrencyRewardController>().AsSingle();
//
// The source (how the object is made) is chosen at most once; without a choice the container
// builds a new Concrete from its Dependencies. The scope (AsSingle or AsTransient) is required,
// except with FromInstance, which is single by nature. A broken combination throws BindingError,
// at the call or at Container::Start.

#include "platform/di/detail/Records.h"

namespace Platform::DI {

class Container;

template <class Concrete, class Contracts>
class Binding {
public:
    // Names the class that is built for the contracts (each must be U or a base of U). Before the
    // source is chosen only.
    template <class U>
    Binding<U, Contracts> To();

    // Source: a new Concrete, with these extra arguments matched to its constructor (then field
    // and inject-method) parameters as Container::Instantiate matches them. An lvalue argument is
    // kept by reference (it must outlive the container); an rvalue one is kept as a copy.
    template <class... Args>
    Binding& WithArguments(Args&&... args);

    // Source: a new component added to the scene object, `object.AddComponent<Concrete>()`, whose
    // injected fields and inject method the container then fills (extra arguments matched as in
    // Inject). The object owns the component and must outlive the container.
    template <class SceneObject, class... Args>
    Binding& FromNewComponentOn(SceneObject& object, Args&&... args);

    // Source: the Concrete that `source` resolves (Resolve<Concrete>() there), so both containers
    // hand out the very same object, which `source` owns. `source` must be a descendant.
    Binding& FromContainer(Container& source);

    // Source: an existing object, owned elsewhere, which must outlive the container. Single.
    Binding& FromInstance(Concrete& instance);

    // Scope: one instance for the container that holds the binding (each copy in a child has its
    // own), made on first request unless Eager.
    Binding& AsSingle();
    // Scope: a new instance on every request (owned by the container all the same).
    Binding& AsTransient();

    // Created when the container starts, before any initialise hook, in binding order.
    Binding& Eager();

    // Copies the binding into every descendant of its container, those created before and
    // after; each copy makes its own instances, in (and from) its own container.
    Binding& CopyIntoAllChildren();

private:
    friend class Container;
    template <class, class>
    friend class Binding;

    Binding(Container& owner, detail::BindingRecord& bound) : container(&owner), record(&bound) {}

    detail::Recipe& recipe() const { return *record->recipe; }
    void ChooseSource(detail::Source source, const char* operation);

    Container* container;
    detail::BindingRecord* record;
};

}  // namespace Platform::DI
