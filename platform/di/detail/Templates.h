/*
 * Turns the types named in a bind call into a type-erased recipe, and turns stored void pointers
 * back into typed objects when resolving. AddBinding fills a recipe with one entry per contract
 * and a default way to create the class; the Binding handle returned to the caller then edits that
 * same recipe through its record. To<U>() swaps the class, and the source methods replace the
 * create function, each taking effect on the record at once. A create function returns the address
 * of the concrete object, and each contract's cast function belongs to that same class, so the two
 * must change together.
 */
#pragma once

// Definitions of the member templates of Container and Binding (their contracts are in
// Container.h and Binding.h).

#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

// InjectedAs's handle on its own class.
#include "platform/di/Object.h"

namespace Platform::DI {

namespace detail {

// How WithArguments keeps an argument: an lvalue by reference, an rvalue as a copy.
template <class A>
using Stored = std::conditional_t<std::is_lvalue_reference_v<A>,
                                  std::reference_wrapper<std::remove_reference_t<A>>, std::decay_t<A>>;

// Chooses the function that moves an address from the concrete object to its contract part. Both
// sides are void pointers, so nothing checks at run time that the address passed in really is a
// Concrete.
template <class Concrete, class ContractType>
constexpr auto CastFor() -> void* (*)(void*) {
    if constexpr (std::is_convertible_v<Concrete*, ContractType*>) {
        return &CastTo<Concrete, ContractType>;
    } else {
        return nullptr;  // only until To<U>() names a class derived from the contract
    }
}

// Adds one entry per type, in pack order; RecastContracts later relies on that order. An empty
// pack, such as the interfaces of a plain Bind, adds nothing.
template <class Concrete, class... C>
void AppendContracts(std::vector<Contract>& contracts, Types<C...>, bool fromInterfaces) {
    (contracts.push_back(
         Contract{typeid(C), &TypeName<C>(), CastFor<Concrete, C>(), &Catches<C>, fromInterfaces}),
     ...);
    (void)contracts;
    (void)fromInterfaces;
}

// Matches entries to types by position alone, so C... must list the types in the order in which
// AppendContracts added them. For interfaces A and B plus class T, indexes 0, 1 and 2 are A, B and
// T.
template <class Concrete, class... C>
void RecastContracts(std::vector<Contract>& contracts, Types<C...>) {
    std::size_t index = 0;
    ((contracts[index++].cast = CastFor<Concrete, C>()), ...);
    (void)index;
}

// The assertion depends on U, so it fires only when the template is instantiated. The sizeof in
// CheckDerivesFrom forces that, and the compiler then prints the class and the contract as the
// template's arguments.
template <class U, class C>
struct ContractIsNotABaseOfTheClass {
    static_assert(
        alwaysFalse<U>,
        "Platform::DI: the binding's class does not derive from one of its contracts; name one that "
        "does with To<U>() (see this template's arguments: class, contract)");
};

template <class U, class C>
constexpr void CheckDerivesFrom() {
    if constexpr (!std::is_convertible_v<U*, C*>) {
        (void)sizeof(ContractIsNotABaseOfTheClass<U, C>);
    }
}
template <class U, class... C>
constexpr void CheckDerivesFromAll(Types<C...>) {
    (CheckDerivesFrom<U, C>(), ...);
}

// Answers with a value where CheckDerivesFromAll stops the build, because a binding may still be
// waiting for its To<U>(). An empty list gives true.
template <class Concrete, class... C>
constexpr bool DerivesFromAll(Types<C...>) {
    return (std::is_convertible_v<Concrete*, C*> && ...);
}

}  // namespace detail

// ---- Container ------------------------------------------------------------------------------

template <class First, class... More>
Binding<First, Types<First, More...>> Container::Bind() {
    using Contracts = Types<First, More...>;
    // The first contract doubles as the class until To<U>() names another. In Bind<A, B>() with A
    // unrelated to B, the entry for B has a null cast until then.
    return Binding<First, Contracts>(*this, AddBinding<First, Types<>, Contracts>(false));
}

template <class T>
Binding<T, InterfacesOf<T>> Container::BindInterfacesTo() {
    detail::CheckInterfaces<T>(InterfacesOf<T>{});
    detail::CheckHookListed<T, IInitializable>();
    detail::CheckHookListed<T, IDisposable>();
    return Binding<T, InterfacesOf<T>>(*this, AddBinding<T, InterfacesOf<T>, Types<>>(true));
}

template <class T>
Binding<T, typename detail::Concat<InterfacesOf<T>, Types<T>>::type> Container::BindInterfacesAndSelfTo() {
    detail::CheckInterfaces<T>(InterfacesOf<T>{});
    detail::CheckHookListed<T, IInitializable>();
    detail::CheckHookListed<T, IDisposable>();
    using Contracts = typename detail::Concat<InterfacesOf<T>, Types<T>>::type;
    return Binding<T, Contracts>(*this, AddBinding<T, InterfacesOf<T>, Types<T>>(true));
}

template <class Concrete, class Interfaces, class Selves>
detail::BindingRecord& Container::AddBinding(bool bindsInterfaces) {
    CheckInstalling("bind");
    auto recipe = std::make_shared<detail::Recipe>();
    // Interfaces go in before the class itself, the same order as the Concat type that the Binding
    // carries; To<U>() recasts by position and would mix up the casts if the two orders differed.
    detail::AppendContracts<Concrete>(recipe->contracts, Interfaces{}, true);
    detail::AppendContracts<Concrete>(recipe->contracts, Selves{}, false);
    recipe->bindsInterfaces = bindsInterfaces;
    UseDefaultSource<Concrete>(*recipe, typename detail::Concat<Interfaces, Selves>::type{});
    return AddRecord(std::move(recipe), false);
}

// Writes everything in the recipe that depends on the class, for a new binding and again when
// To<U>() changes the class. Contracts serves only as a list of types for the derivation test.
template <class Concrete, class Contracts>
void Container::UseDefaultSource(detail::Recipe& recipe, Contracts contracts) {
    recipe.concreteType = typeid(Concrete);
    recipe.concreteName = &TypeName<Concrete>();
    recipe.thrower = &detail::ThrowNullPointer<Concrete>;
    constexpr const char* reason = detail::UnbuildableReason<Concrete>();
    // A compile-time branch, so that Construct<Concrete> is not instantiated for a class that has
    // a reason against building it.
    if constexpr (reason != nullptr) {
        recipe.unbuildable = reason;
        recipe.create = [](Container&) -> void* { return nullptr; };  // Acquire reports the reason
    } else {
        // A run-time message rather than a failed build: Bind<A, B>() alone must compile, since
        // To<U>() can still follow and overwrite this field.
        recipe.unbuildable =
            detail::DerivesFromAll<Concrete>(contracts)
                ? nullptr
                : "it does not derive from every contract of the binding; name a class with To<U>()";
        // The container arrives as an argument instead of being captured, so the recipe is not
        // tied to the container it was written in.
        recipe.create = [](Container& owner) -> void* {
            return owner.Own(detail::Construct<Concrete>(owner));
        };
    }
}

template <class T>
void* Container::Own(std::unique_ptr<T> object) {
    // Read before release() empties the pointer. The returned address is that of the T itself,
    // which is what the contract casts start from.
    T* address = object.get();
    // Once the type is erased, only the deleter still knows it: Delete<T> travels with the pointer
    // so that the right destructor runs.
    Adopt(std::unique_ptr<void, void (*)(void*)>(object.release(), &detail::Delete<T>));
    return static_cast<void*>(address);
}

template <class T>
T& Container::Resolve() {
    using U = std::remove_cv_t<T>;
    // A container answers for its own type directly, without a look-up.
    if constexpr (std::is_same_v<U, Container>) {
        return *this;
    } else {
        // A cast from void* adjusts nothing, so the address must already be that of the U part.
        // The dereference also needs a non-null result, whereas TryResolve passes false and hands
        // the pointer on as it is.
        return *static_cast<U*>(ResolveOne(typeid(U), TypeName<U>(), true));
    }
}

template <class T>
T* Container::TryResolve() {
    using U = std::remove_cv_t<T>;
    return static_cast<U*>(ResolveOne(typeid(U), TypeName<U>(), false));
}

template <class T>
std::vector<T*> Container::ResolveAll() {
    using U = std::remove_cv_t<T>;
    // The look-up uses the type without const, while the result keeps it: ResolveAll<const T>()
    // searches for T and returns pointers to const T.
    std::vector<T*> objects;
    for (void* object : ResolveMany(typeid(U), false)) {
        objects.push_back(static_cast<U*>(object));
    }
    return objects;
}

template <class T>
std::vector<T*> Container::ResolveAllLocal() {
    using U = std::remove_cv_t<T>;
    std::vector<T*> objects;
    for (void* object : ResolveMany(typeid(U), true)) {
        objects.push_back(static_cast<U*>(object));
    }
    return objects;
}

template <class T>
bool Container::HasBinding() const {
    return Finds(typeid(std::remove_cv_t<T>), false);
}

template <class T>
bool Container::HasLocalBinding() const {
    return Finds(typeid(std::remove_cv_t<T>), true);
}

// The caller owns the result: unlike the default create function, this does not pass the object to
// Own. The guard lives until the return expression is done, so it covers whatever is resolved
// while building.
template <class T, class... Extra>
std::unique_ptr<T> Container::Instantiate(Extra&&... extra) {
    static_assert(!std::is_abstract_v<T>, "Platform::DI: Instantiate needs a concrete class");
    CheckUsable();
    detail::PathGuard guard(*root, TypeName<T>());
    return detail::Construct<T>(*this, std::forward<Extra>(extra)...);
}

template <class T, class... Extra>
void Container::Inject(T& object, Extra&&... extra) {
    // Here T may be only a base of the object's real class, so the object is asked to inject
    // itself as its own class. Extra arguments cannot pass through that call, hence the assertion.
    if constexpr (std::is_base_of_v<DynamicInjection, T>) {
        static_assert(
            sizeof...(Extra) == 0,
            "Platform::DI: an object injected through its DynamicInjection hierarchy takes no extra "
            "arguments");
        CheckUsable();
        static_cast<DynamicInjection&>(object).InjectAsOwnClass(*this);
    } else {
        InjectStatically(object, std::forward<Extra>(extra)...);
    }
}

template <class T, class... Extra>
void Container::InjectStatically(T& object, Extra&&... extra) {
    CheckUsable();
    detail::PathGuard guard(*root, TypeName<T>());
    detail::InjectInto<T>(object, *this, std::forward<Extra>(extra)...);
}

template <class Self, class Base>
void InjectedAs<Self, Base>::InjectAsOwnClass(Container& container) {
    static_assert(std::is_base_of_v<InjectedAs, Self>,
                  "Platform::DI: InjectedAs<Self, Base> must be a base of Self");
    // Calls InjectStatically because Inject, given a class based on DynamicInjection, would come
    // straight back to this method without end.
    container.InjectStatically(static_cast<Self&>(*this));
}

// ---- Binding --------------------------------------------------------------------------------

template <class Concrete, class Contracts>
template <class U>
Binding<U, Contracts> Binding<Concrete, Contracts>::To() {
    detail::CheckDerivesFromAll<U>(Contracts{});
    container->CheckInstalling("name a binding's class");
    // UseDefaultSource below overwrites create and unbuildable, so a later To<U>() would silently
    // discard a source already chosen.
    if (recipe().sourceChosen) {
        throw BindingError("Platform::DI: To<" + TypeName<U>() +
                           ">() must come before the source of the binding of '" + *recipe().concreteName +
                           "' is chosen");
    }
    detail::RecastContracts<U>(recipe().contracts, Contracts{});
    Container::UseDefaultSource<U>(recipe(), Contracts{});
    // The new handle edits the same record but knows the class as U. Continue the chain on it,
    // since the old handle still has the former class as its type.
    return Binding<U, Contracts>(*container, *record);
}

template <class Concrete, class Contracts>
template <class... Args>
Binding<Concrete, Contracts>& Binding<Concrete, Contracts>::WithArguments(Args&&... args) {
    detail::CheckDerivesFromAll<Concrete>(Contracts{});
    static_assert(
        !std::is_abstract_v<Concrete>,
        "Platform::DI: WithArguments builds the binding's class, which is abstract; name a concrete "
        "class with To<U>() first");
    ChooseSource(detail::Source::New, "WithArguments");
    // Held through a shared pointer, so the lambda can be copied even when an argument cannot, and
    // its copies use one set. For WithArguments(5, name) with a variable name, 5 is kept by value
    // and name by reference, so name must outlive the recipe's use.
    auto stored = std::make_shared<std::tuple<detail::Stored<Args&&>...>>(std::forward<Args>(args)...);
    recipe().create = [stored](Container& owner) -> void* {
        return std::apply(
            [&owner](auto&... extra) { return owner.Own(detail::Construct<Concrete>(owner, extra...)); },
            *stored);
    };
    // Clears a reason left by the default source. The checks at the top of this method have
    // already established, at compile time, that the class derives from every contract.
    recipe().unbuildable = nullptr;
    return *this;
}

template <class Concrete, class Contracts>
template <class SceneObject, class... Args>
Binding<Concrete, Contracts>& Binding<Concrete, Contracts>::FromNewComponentOn(SceneObject& object,
                                                                               Args&&... args) {
    detail::CheckDerivesFromAll<Concrete>(Contracts{});
    // AddComponent is called below without arguments, so a class whose constructor asks for
    // dependencies is rejected at compile time.
    if constexpr (detail::Size<detail::ConstructorSpecs<Concrete>>::value > 0) {
        (void)sizeof(detail::ComponentsTakeNoConstructorDependencies<Concrete>);
    }
    ChooseSource(detail::Source::Component, "FromNewComponentOn");
    auto stored = std::make_shared<std::tuple<detail::Stored<Args&&>...>>(std::forward<Args>(args)...);
    SceneObject* target = &object;
    recipe().create = [target, stored](Container& owner) -> void* {
        // The component belongs to the scene object, so it is not given to Own. Injection starts
        // only after AddComponent returns, so the component's constructor cannot use injected
        // members.
        Concrete& component = target->template AddComponent<Concrete>();
        std::apply([&](auto&... extra) { detail::InjectInto<Concrete>(component, owner, extra...); },
                   *stored);
        return static_cast<void*>(&component);
    };
    recipe().unbuildable = nullptr;
    return *this;
}

template <class Concrete, class Contracts>
Binding<Concrete, Contracts>& Binding<Concrete, Contracts>::FromContainer(Container& source) {
    detail::CheckDerivesFromAll<Concrete>(Contracts{});
    if (!source.IsDescendantOf(*container)) {
        throw BindingError("Platform::DI: the binding of '" + *recipe().concreteName + "' in container " +
                           container->Describe() + " takes its object from container " + source.Describe() +
                           ", which is not one of its descendants");
    }
    ChooseSource(detail::Source::FromContainer, "FromContainer");
    recipe().sourceContainer = &source;
    // Resolves in the source container at each call and ignores the container passed in. Only a
    // reference is captured, so the source must still exist then, and it must be able to resolve
    // Concrete itself.
    recipe().create = [&source](Container&) -> void* {
        return static_cast<void*>(&source.Resolve<Concrete>());
    };
    recipe().unbuildable = nullptr;
    return *this;
}

template <class Concrete, class Contracts>
Binding<Concrete, Contracts>& Binding<Concrete, Contracts>::FromInstance(Concrete& instance) {
    detail::CheckDerivesFromAll<Concrete>(Contracts{});
    ChooseSource(detail::Source::Instance, "FromInstance");
    // One existing object cannot give a new one per request. This catches a scope already set to
    // transient; otherwise the scope becomes Single below.
    if (recipe().scope == detail::Scope::Transient) {
        throw BindingError("Platform::DI: the binding of '" + *recipe().concreteName +
                           "' is transient and cannot take an existing instance");
    }
    recipe().scope = detail::Scope::Single;
    Concrete* address = &instance;
    // Only the address is kept: the caller retains ownership and must keep the instance alive
    // while the binding can be resolved.
    recipe().create = [address](Container&) -> void* { return static_cast<void*>(address); };
    recipe().unbuildable = nullptr;
    return *this;
}

template <class Concrete, class Contracts>
Binding<Concrete, Contracts>& Binding<Concrete, Contracts>::AsSingle() {
    // Makes the order of the chain matter: after Bind<A, B>() with A unrelated to B, AsSingle()
    // does not compile until To<U>() has named a class deriving from both. The other chained
    // setters check the same.
    detail::CheckDerivesFromAll<Concrete>(Contracts{});
    container->SetScope(*record, detail::Scope::Single);
    return *this;
}

template <class Concrete, class Contracts>
Binding<Concrete, Contracts>& Binding<Concrete, Contracts>::AsTransient() {
    detail::CheckDerivesFromAll<Concrete>(Contracts{});
    container->SetScope(*record, detail::Scope::Transient);
    return *this;
}

template <class Concrete, class Contracts>
Binding<Concrete, Contracts>& Binding<Concrete, Contracts>::Eager() {
    detail::CheckDerivesFromAll<Concrete>(Contracts{});
    container->CheckInstalling("mark a binding eager");
    recipe().eager = true;
    return *this;
}

template <class Concrete, class Contracts>
Binding<Concrete, Contracts>& Binding<Concrete, Contracts>::CopyIntoAllChildren() {
    detail::CheckDerivesFromAll<Concrete>(Contracts{});
    container->MarkCopyIntoAllChildren(*record);
    return *this;
}

// The four source methods call this before they write create, so an exception from the container
// leaves the earlier create function in place.
template <class Concrete, class Contracts>
void Binding<Concrete, Contracts>::ChooseSource(detail::Source source, const char* operation) {
    container->ChooseSource(*record, source, operation);
}

}  // namespace Platform::DI
