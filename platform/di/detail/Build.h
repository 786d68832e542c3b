#pragma once

// Building and injecting objects from their metadata: each constructor parameter, injected field
// and inject-method parameter is a "slot". Extra arguments are matched to slots at compile time
// (first unused extra of a matching type, in slot order); the other slots are resolved from the
// container at run time, left to right.

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/di/Errors.h"
#include "platform/di/TypeName.h"
#include "platform/di/detail/Metadata.h"

namespace Platform::DI::detail {

// ---- compile-time diagnostics: their template arguments name the types involved ---------------

template <class Target, class ExtraArgument>
struct ExtraArgumentMatchesNoParameter {
    static_assert(
        alwaysFalse<Target>,
        "Platform::DI: an extra argument matches no constructor, injected-field or inject-method "
        "parameter of the class being built (see this template's arguments: class, extra argument)");
};

template <class Target, class Parameter>
struct ValueParameterNeedsAnExtraArgument {
    static_assert(alwaysFalse<Target>,
                  "Platform::DI: a parameter taken by value is not resolved from the container and needs an "
                  "extra argument of its type (see this template's arguments: class, parameter); take "
                  "bound objects by reference");
};

template <class Target, class Dependencies>
struct DependenciesMatchNoConstructor {
    static_assert(alwaysFalse<Target>,
                  "Platform::DI: the class's Dependencies do not match any of its constructors (see this "
                  "template's arguments: class, Dependencies)");
};

template <class Target>
struct ComponentsTakeNoConstructorDependencies {
    static_assert(alwaysFalse<Target>,
                  "Platform::DI: a component is default-constructed by its scene object; receive "
                  "dependencies through InjectMethod or InjectFields instead of Dependencies");
};

template <class Target, class Interface>
struct HookInterfaceNotListed {
    static_assert(alwaysFalse<Target>,
                  "Platform::DI: the class derives from a container hook interface (IInitializable or "
                  "IDisposable) that its Interfaces do not list, so the hook would never run (see this "
                  "template's arguments: class, interface)");
};

template <class Target, class Interface>
struct InterfaceIsNotABase {
    static_assert(alwaysFalse<Target>,
                  "Platform::DI: an entry of the class's Interfaces is not a base class of it (see this "
                  "template's arguments: class, interface)");
};

// ---- slots -------------------------------------------------------------------------------

enum class SlotKind { Container, Reference, Pointer, Collection, Value };

template <class V>
struct CollectionTraits {
    static constexpr bool is = false;
};
template <class X, class A>
struct CollectionTraits<std::vector<X*, A>> {
    static constexpr bool is = true;
    static constexpr bool local = false;
    using Element = X;
};
template <class V>
struct CollectionTraits<LocalOnly<V>> : CollectionTraits<V> {
    static constexpr bool local = true;
};

template <class Spec>
struct Slot {
    using Decayed = std::remove_cvref_t<Spec>;
    static constexpr SlotKind kind = std::is_same_v<Decayed, Container> && std::is_lvalue_reference_v<Spec>
                                         ? SlotKind::Container
                                     : CollectionTraits<Decayed>::is    ? SlotKind::Collection
                                     : std::is_lvalue_reference_v<Spec> ? SlotKind::Reference
                                     : std::is_pointer_v<Decayed>       ? SlotKind::Pointer
                                                                        : SlotKind::Value;
    // The object type an extra argument must provide.
    using Object = std::conditional_t<
        kind == SlotKind::Reference, std::remove_reference_t<Spec>,
        std::conditional_t<kind == SlotKind::Pointer, std::remove_pointer_t<Decayed>, Decayed>>;
    // What is handed to the constructor or method.
    using Arg = std::conditional_t<kind == SlotKind::Container || kind == SlotKind::Reference, Spec, Decayed>;
};

template <class T>
struct IsReferenceWrapper : std::false_type {};
template <class T>
struct IsReferenceWrapper<std::reference_wrapper<T>> : std::true_type {};

// The object an extra argument provides: the referred-to object of a reference_wrapper or a
// pointer, the argument itself otherwise.
template <class E>
struct ExtraObject {
    using type = std::remove_cvref_t<E>;
};
template <class E>
requires IsReferenceWrapper<std::remove_cvref_t<E>>::value struct ExtraObject<E> {
    using type = typename std::remove_cvref_t<E>::type;
};
template <class E>
requires std::is_pointer_v<std::remove_cvref_t<E>>
struct ExtraObject<E> {
    using type = std::remove_pointer_t<std::remove_cvref_t<E>>;
};

template <class Spec, class E>
constexpr bool Matches() {
    using S = Slot<Spec>;
    using X = typename ExtraObject<E>::type;
    if constexpr (S::kind == SlotKind::Container) {
        return false;
    } else if constexpr (S::kind == SlotKind::Reference || S::kind == SlotKind::Pointer) {
        return std::is_convertible_v<X*, typename S::Object*>;
    } else {
        return std::is_same_v<std::remove_cv_t<X>, typename S::Object>;
    }
}

template <class Slots, class Extras>
struct Plan;
template <class... S, class... E>
struct Plan<Types<S...>, Types<E...>> {
    static constexpr std::size_t slotCount = sizeof...(S);
    static constexpr std::size_t extraCount = sizeof...(E);
    struct Result {
        std::array<int, slotCount> assignment{};  // extra index per slot, -1: resolved
        int firstUnusedExtra = -1;
        int firstValueSlotWithoutExtra = -1;
    };
    template <class Spec>
    static constexpr std::array<bool, extraCount> MatchRow() {
        return {Matches<Spec, E>()...};
    }
    static constexpr Result result = [] {
        std::array<std::array<bool, extraCount>, slotCount> matches{};
        std::size_t row = 0;
        ((matches[row++] = MatchRow<S>()), ...);
        (void)row;
        const std::array<SlotKind, slotCount> kinds{Slot<S>::kind...};
        Result r{};
        std::array<bool, extraCount> used{};
        for (std::size_t s = 0; s < slotCount; ++s) {
            r.assignment[s] = -1;
            for (std::size_t e = 0; e < extraCount; ++e) {
                if (!used[e] && matches[s][e]) {
                    r.assignment[s] = static_cast<int>(e);
                    used[e] = true;
                    break;
                }
            }
            if (r.assignment[s] < 0 && kinds[s] == SlotKind::Value && r.firstValueSlotWithoutExtra < 0) {
                r.firstValueSlotWithoutExtra = static_cast<int>(s);
            }
        }
        for (std::size_t e = 0; e < extraCount; ++e) {
            if (!used[e]) {
                r.firstUnusedExtra = static_cast<int>(e);
                break;
            }
        }
        return r;
    }();
};

template <class T>
using ConstructorSpecs = std::conditional_t<std::is_void_v<typename DeclaredDependencies<T>::type>, Types<>,
                                            typename DeclaredDependencies<T>::type>;
template <class T>
using FieldsInfo = FieldSpecsOf<typename DeclaredInjectFields<T>::type>;
template <class T>
using MethodInfo = MethodSpecsOf<typename DeclaredInjectMethod<T>::type>;
template <class T>
using MemberSpecs = typename Concat<typename FieldsInfo<T>::type, typename MethodInfo<T>::type>::type;
template <class T>
using AllSpecs = typename Concat<ConstructorSpecs<T>, MemberSpecs<T>>::type;

template <class T, class Slots, class P, class... E>
constexpr void CheckPlan() {
    if constexpr (P::result.firstUnusedExtra >= 0) {
        (void)sizeof(
            ExtraArgumentMatchesNoParameter<
                T, std::remove_cvref_t<std::tuple_element_t<P::result.firstUnusedExtra, std::tuple<E...>>>>);
    }
    if constexpr (P::result.firstValueSlotWithoutExtra >= 0) {
        (void)sizeof(ValueParameterNeedsAnExtraArgument<
                     T, typename At<P::result.firstValueSlotWithoutExtra, Slots>::type>);
    }
}

// Why a new T cannot be built without extra arguments, or nullptr when it can.
template <class T>
constexpr const char* UnbuildableReason() {
    if constexpr (std::is_abstract_v<T>) {
        return "it is abstract; name a concrete class with To<Concrete>() or choose another source";
    } else if constexpr (std::is_void_v<typename DeclaredDependencies<T>::type> &&
                         !std::is_default_constructible_v<T>) {
        return "it has no default constructor and declares no Dependencies";
    } else if constexpr (Plan<AllSpecs<T>, Types<>>::result.firstValueSlotWithoutExtra >= 0) {
        return "a parameter taken by value needs an extra argument (WithArguments)";
    } else {
        return nullptr;
    }
}

// ---- producing one slot's argument ----------------------------------------------------------

template <class E>
decltype(auto) Unwrap(E&& extra) {
    using D = std::remove_cvref_t<E>;
    if constexpr (IsReferenceWrapper<D>::value) {
        return extra.get();
    } else if constexpr (std::is_pointer_v<D>) {
        if (extra == nullptr) {
            throw BindingError("Platform::DI: an extra argument of type '" + TypeName<D>() +
                               "' is a null pointer");
        }
        return *extra;
    } else {
        return std::forward<E>(extra);
    }
}

template <class Spec, class E>
typename Slot<Spec>::Arg Extract(E&& extra) {
    using S = Slot<Spec>;
    auto&& object = Unwrap(std::forward<E>(extra));
    if constexpr (S::kind == SlotKind::Reference) {
        typename S::Object& reference = object;
        return reference;
    } else if constexpr (S::kind == SlotKind::Pointer) {
        typename S::Object& reference = object;
        return &reference;
    } else {
        return typename S::Arg(std::forward<decltype(object)>(object));
    }
}

template <class Spec>
typename Slot<Spec>::Arg ResolveSlot(Container& container) {
    using S = Slot<Spec>;
    if constexpr (S::kind == SlotKind::Container) {
        return container;
    } else if constexpr (S::kind == SlotKind::Reference) {
        return container.Resolve<std::remove_const_t<typename S::Object>>();
    } else if constexpr (S::kind == SlotKind::Pointer) {
        return &container.Resolve<std::remove_const_t<typename S::Object>>();
    } else if constexpr (S::kind == SlotKind::Collection) {
        using C = CollectionTraits<typename S::Decayed>;
        using Element = std::remove_const_t<typename C::Element>;
        typename S::Decayed collection;
        if constexpr (C::local) {
            for (Element* item : container.ResolveAllLocal<Element>()) {
                collection.push_back(item);
            }
        } else {
            for (Element* item : container.ResolveAll<Element>()) {
                collection.push_back(item);
            }
        }
        return collection;
    } else {
        static_assert(alwaysFalse<Spec>, "unreachable: value slots are checked by the plan");
    }
}

template <class Spec, int Assigned, class Refs>
typename Slot<Spec>::Arg Produce(Container& container, Refs& refs) {
    if constexpr (Assigned >= 0) {
        return Extract<Spec>(std::get<Assigned>(std::move(refs)));
    } else {
        return ResolveSlot<Spec>(container);
    }
}

// ---- construction and member injection ------------------------------------------------------

template <class T, class P, class Refs, std::size_t... I>
std::unique_ptr<T> New(Container& container, Refs& refs, std::index_sequence<I...>) {
    using Specs = ConstructorSpecs<T>;
    if constexpr (!std::is_constructible_v<T, typename Slot<typename At<I, Specs>::type>::Arg...>) {
        (void)sizeof(DependenciesMatchNoConstructor<T, Specs>);
        return nullptr;
    } else {
        // A braced list runs the resolutions left to right, in parameter order.
        std::tuple<typename Slot<typename At<I, Specs>::type>::Arg...> arguments{
            Produce<typename At<I, Specs>::type, P::result.assignment[I]>(container, refs)...};
        return std::apply(
            [](auto&&... argument) {
                return std::unique_ptr<T>(new T(std::forward<decltype(argument)>(argument)...));
            },
            std::move(arguments));
    }
}

template <class T, std::size_t Offset, class P, class Refs>
void InjectMembers(T& object, Container& container, Refs& refs) {
    using FI = FieldsInfo<T>;
    using FieldSpecs = typename FI::type;
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        ((object.*std::get<I>(FI::pointers) =
              Produce<typename At<I, FieldSpecs>::type, P::result.assignment[Offset + I]>(container, refs)),
         ...);
    }
    (std::make_index_sequence<Size<FieldSpecs>::value>{});

    if constexpr (!std::is_void_v<typename DeclaredInjectMethod<T>::type>) {
        using MI = MethodInfo<T>;
        using MethodSpecs = typename MI::type;
        constexpr std::size_t base = Offset + Size<FieldSpecs>::value;
        [&]<std::size_t... I>(std::index_sequence<I...>) {
            std::tuple<typename Slot<typename At<I, MethodSpecs>::type>::Arg...> arguments{
                Produce<typename At<I, MethodSpecs>::type, P::result.assignment[base + I]>(container,
                                                                                           refs)...};
            std::apply(
                [&](auto&&... argument) {
                    (object.*MI::pointer)(std::forward<decltype(argument)>(argument)...);
                },
                std::move(arguments));
        }
        (std::make_index_sequence<Size<MethodSpecs>::value>{});
    }
}

template <class T, class... E>
std::unique_ptr<T> Construct(Container& container, E&&... extras) {
    using Slots = AllSpecs<T>;
    using P = Plan<Slots, Types<E&&...>>;
    CheckPlan<T, Slots, P, E...>();
    auto refs = std::forward_as_tuple(std::forward<E>(extras)...);
    std::unique_ptr<T> object =
        New<T, P>(container, refs, std::make_index_sequence<Size<ConstructorSpecs<T>>::value>{});
    InjectMembers<T, Size<ConstructorSpecs<T>>::value, P>(*object, container, refs);
    // Work that must see the finished object (a base class registering the object
    // somewhere, which would otherwise call virtual functions from a base
    // constructor) runs here, once construction and injection are complete.
    if constexpr (requires { object->OnConstructed(); }) {
        object->OnConstructed();
    }
    return object;
}

template <class T, class... E>
void InjectInto(T& object, Container& container, E&&... extras) {
    using Slots = MemberSpecs<T>;
    using P = Plan<Slots, Types<E&&...>>;
    CheckPlan<T, Slots, P, E...>();
    auto refs = std::forward_as_tuple(std::forward<E>(extras)...);
    InjectMembers<T, 0, P>(object, container, refs);
}

// ---- interface metadata checks --------------------------------------------------------------

template <class T, class I>
constexpr void CheckIsBase() {
    if constexpr (!std::is_base_of_v<I, T>) {
        (void)sizeof(InterfaceIsNotABase<T, I>);
    }
}
template <class T, class... I>
constexpr void CheckInterfaces(Types<I...>) {
    (CheckIsBase<T, I>(), ...);
}

template <class T, class Hook>
constexpr void CheckHookListed() {
    if constexpr (std::is_base_of_v<Hook, T> && !Contains<InterfacesOf<T>, Hook>::value) {
        (void)sizeof(HookInterfaceNotListed<T, Hook>);
    }
}

}  // namespace Platform::DI::detail
