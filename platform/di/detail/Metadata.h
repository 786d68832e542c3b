#pragma once

// Reading the class metadata of Types.h: type-list helpers and the detection of the nested
// declarations (or their ClassTraits specialisations).

#include <cstddef>
#include <tuple>
#include <type_traits>
#include <vector>

#include "platform/di/Types.h"

namespace Platform::DI::detail {

template <class T>
inline constexpr bool alwaysFalse = false;

// ---- type lists -----------------------------------------------------------------------------

template <class List>
struct Size;
template <class... T>
struct Size<Types<T...>> : std::integral_constant<std::size_t, sizeof...(T)> {};

template <class List, class T>
struct Contains;
template <class... L, class T>
struct Contains<Types<L...>, T> : std::bool_constant<(std::is_same_v<L, T> || ...)> {};

template <std::size_t I, class List>
struct At;
template <std::size_t I, class... T>
struct At<I, Types<T...>> {
    using type = std::tuple_element_t<I, std::tuple<T...>>;
};

template <class... Lists>
struct Concat {
    using type = Types<>;
};
template <class... A>
struct Concat<Types<A...>> {
    using type = Types<A...>;
};
template <class... A, class... B, class... Rest>
struct Concat<Types<A...>, Types<B...>, Rest...> : Concat<Types<A..., B...>, Rest...> {};

template <class List, class T>
struct Append;
template <class... L, class T>
struct Append<Types<L...>, T> {
    using type = Types<L..., T>;
};

// ---- declared metadata ----------------------------------------------------------------------

template <class T>
concept TraitsInterfaces = requires {
    typename ClassTraits<T>::Interfaces;
};
template <class T>
concept NestedInterfaces = requires {
    typename T::Interfaces;
};
template <class T>
concept TraitsDependencies = requires {
    typename ClassTraits<T>::Dependencies;
};
template <class T>
concept NestedDependencies = requires {
    typename T::Dependencies;
};
template <class T>
concept TraitsInjectMethod = requires {
    typename ClassTraits<T>::InjectMethod;
};
template <class T>
concept NestedInjectMethod = requires {
    typename T::InjectMethod;
};
template <class T>
concept TraitsInjectFields = requires {
    typename ClassTraits<T>::InjectFields;
};
template <class T>
concept NestedInjectFields = requires {
    typename T::InjectFields;
};

template <class T>
struct DeclaredInterfaces {
    using type = Types<>;
};
template <TraitsInterfaces T>
struct DeclaredInterfaces<T> {
    using type = typename ClassTraits<T>::Interfaces;
};
template <class T>
requires(!TraitsInterfaces<T> && NestedInterfaces<T>) struct DeclaredInterfaces<T> {
    using type = typename T::Interfaces;
};

// `void` when the class declares no constructor dependencies.
template <class T>
struct DeclaredDependencies {
    using type = void;
};
template <TraitsDependencies T>
struct DeclaredDependencies<T> {
    using type = typename ClassTraits<T>::Dependencies;
};
template <class T>
requires(!TraitsDependencies<T> && NestedDependencies<T>) struct DeclaredDependencies<T> {
    using type = typename T::Dependencies;
};

// `void` when the class declares no inject method.
template <class T>
struct DeclaredInjectMethod {
    using type = void;
};
template <TraitsInjectMethod T>
struct DeclaredInjectMethod<T> {
    using type = typename ClassTraits<T>::InjectMethod;
};
template <class T>
requires(!TraitsInjectMethod<T> && NestedInjectMethod<T>) struct DeclaredInjectMethod<T> {
    using type = typename T::InjectMethod;
};

template <class T>
struct DeclaredInjectFields {
    using type = Fields<>;
};
template <TraitsInjectFields T>
struct DeclaredInjectFields<T> {
    using type = typename ClassTraits<T>::InjectFields;
};
template <class T>
requires(!TraitsInjectFields<T> && NestedInjectFields<T>) struct DeclaredInjectFields<T> {
    using type = typename T::InjectFields;
};

// ---- interfaces, expanded ----------------------------------------------------------------------

// Appends each listed interface, then (once) the interfaces it declares itself, depth first.
template <class Acc, class List>
struct ExpandInterfaces;
template <class Acc>
struct ExpandInterfaces<Acc, Types<>> {
    using type = Acc;
};
template <class Acc, class I, class... Rest>
struct ExpandInterfaces<Acc, Types<I, Rest...>> {
    using withI = std::conditional_t<Contains<Acc, I>::value, Acc, typename Append<Acc, I>::type>;
    using withBases =
        typename std::conditional_t<Contains<Acc, I>::value, std::type_identity<Acc>,
                                    ExpandInterfaces<withI, typename DeclaredInterfaces<I>::type>>::type;
    using type = typename ExpandInterfaces<withBases, Types<Rest...>>::type;
};

template <class T, class List>
struct RemoveType;
template <class T, class... L>
struct RemoveType<T, Types<L...>> {
    using type = typename Concat<std::conditional_t<std::is_same_v<L, T>, Types<>, Types<L>>...>::type;
};

// Every interface T is bound under by BindInterfacesTo<T>: its own list, extended by the lists
// of the interfaces on it, without repeats and without T itself.
template <class T>
using InterfacesOf =
    typename RemoveType<T,
                        typename ExpandInterfaces<Types<>, typename DeclaredInterfaces<T>::type>::type>::type;

// ---- injection members ----------------------------------------------------------------------

template <class MemberPointer>
struct FieldTypeOf;
template <class M, class C>
struct FieldTypeOf<M C::*> {
    using type = M;
};

template <class FieldsDeclaration>
struct FieldSpecsOf;
template <auto... Members>
struct FieldSpecsOf<Fields<Members...>> {
    using type = Types<typename FieldTypeOf<decltype(Members)>::type...>;
    static constexpr auto pointers = std::make_tuple(Members...);
};

template <class MemberFunction>
struct MethodParameters;
template <class R, class C, class... P>
struct MethodParameters<R (C::*)(P...)> {
    using type = Types<P...>;
};
template <class R, class C, class... P>
struct MethodParameters<R (C::*)(P...) noexcept> {
    using type = Types<P...>;
};

template <class MethodDeclaration>
struct MethodSpecsOf {
    using type = Types<>;
};
template <auto MemberFunction>
struct MethodSpecsOf<Method<MemberFunction>> {
    using type = typename MethodParameters<decltype(MemberFunction)>::type;
    static constexpr auto pointer = MemberFunction;
};

}  // namespace Platform::DI::detail

namespace Platform::DI {

// The interfaces a class is bound under by BindInterfacesTo<T> (its declared list, extended by
// the interfaces those interfaces declare).
template <class T>
using InterfacesOf = detail::InterfacesOf<T>;

// Whether BindInterfacesTo<T> binds T under at least one interface.
template <class T>
inline constexpr bool HasInterfaces = detail::Size<InterfacesOf<T>>::value > 0;

}  // namespace Platform::DI
