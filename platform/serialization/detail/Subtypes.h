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

// Calls visit(derived, tag) with value seen as its exact class when that class
// is one of Base's listed subtypes; gives whether it was listed.
template <class Base, class Visitor>
bool VisitExactSubtype(const Base& value, Visitor&& visit) {
    static_assert(CheckSubtypes<Base>());
    constexpr auto subtypes = PolymorphicSubtypes(std::type_identity<Base>{});
    return std::apply(
        [&](const auto&... entry) {
            const auto tryOne = [&](const auto& one) {
                using Derived = SubtypeOf<decltype(one)>;
                if (typeid(value) != typeid(Derived)) {
                    return false;
                }
                visit(static_cast<const Derived&>(value), one.tag);
                return true;
            };
            return (tryOne(entry) || ...);
        },
        subtypes);
}

// Calls visit(std::type_identity<Derived>{}) for the listed subtype of Base
// whose tag is tag; gives whether there is one.
template <class Base, class Visitor>
bool VisitSubtypeByTag(std::string_view tag, Visitor&& visit) {
    static_assert(CheckSubtypes<Base>());
    constexpr auto subtypes = PolymorphicSubtypes(std::type_identity<Base>{});
    return std::apply(
        [&](const auto&... entry) {
            const auto tryOne = [&](const auto& one) {
                if (one.tag != tag) {
                    return false;
                }
                visit(std::type_identity<SubtypeOf<decltype(one)>>{});
                return true;
            };
            return (tryOne(entry) || ...);
        },
        subtypes);
}

// "A, B, C": the tags of Base's listed subtypes, for messages.
template <class Base>
std::string ListedTags() {
    constexpr auto subtypes = PolymorphicSubtypes(std::type_identity<Base>{});
    std::string tags;
    std::apply(
        [&](const auto&... entry) {
            ((tags += (tags.empty() ? "" : ", "), tags += entry.tag), ...);
        },
        subtypes);
    return tags.empty() ? "none" : tags;
}

// The readable name of a class, for messages.
std::string ClassName(const std::type_info& type);

}  // namespace Platform::Serialization::detail
