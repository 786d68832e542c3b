#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeinfo>

#include "platform/serialization/Polymorphic.h"

namespace Platform::Serialization::detail {

template <class Entry>
using SubtypeOf = typename std::remove_cvref_t<Entry>::Type;

// Whether predicate holds for some entry of Base's list of subtypes, tried in
// list order.
template <class Base, class Predicate>
bool AnySubtype(Predicate&& predicate) {
    static_assert(CheckSubtypes<Base>());
    constexpr auto subtypes = PolymorphicSubtypes(std::type_identity<Base>{});
    return std::apply([&](const auto&... entry) { return (predicate(entry) || ...); }, subtypes);
}

// Calls visit(derived, tag) with value seen as its exact class when that class
// is one of Base's listed subtypes; gives whether it was listed.
template <class Base, class Visitor>
bool VisitExactSubtype(const Base& value, Visitor&& visit) {
    const std::type_info& type = typeid(value);
    const auto visitFirst = [&](const auto& sameClass) {
        return AnySubtype<Base>([&](const auto& entry) {
            using Derived = SubtypeOf<decltype(entry)>;
            if (!sameClass(typeid(Derived))) {
                return false;
            }
            visit(static_cast<const Derived&>(value), entry.tag);
            return true;
        });
    };
    // A program has one type_info object per class, so comparing addresses
    // finds the class without comparing names; where a class has more than
    // one (made apart in shared libraries), the names decide.
    return visitFirst([&](const std::type_info& listed) { return &listed == &type; }) ||
           visitFirst([&](const std::type_info& listed) { return listed == type; });
}

// Calls visit(std::type_identity<Derived>{}) for the listed subtype of Base
// whose tag is tag; gives whether there is one.
template <class Base, class Visitor>
bool VisitSubtypeByTag(std::string_view tag, Visitor&& visit) {
    return AnySubtype<Base>([&](const auto& entry) {
        if (entry.tag != tag) {
            return false;
        }
        visit(std::type_identity<SubtypeOf<decltype(entry)>>{});
        return true;
    });
}

// "A, B, C": the tags of Base's listed subtypes, for messages.
template <class Base>
std::string ListedTags() {
    std::string tags;
    AnySubtype<Base>([&](const auto& entry) {
        tags += tags.empty() ? "" : ", ";
        tags += entry.tag;
        return false;
    });
    return tags.empty() ? "none" : tags;
}

// The readable name of a class, for messages.
std::string ClassName(const std::type_info& type);

}  // namespace Platform::Serialization::detail
