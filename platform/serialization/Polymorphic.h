#pragma once

#include <string_view>
#include <tuple>
#include <type_traits>

#include "platform/serialization/Field.h"

namespace Platform::Serialization {

// One concrete class that may stand where its base is held (a std::unique_ptr
// or std::shared_ptr of the base), and the tag it is written with.
template <class T>
struct Subtype {
    using Type = T;
    std::string_view tag;
};

// A polymorphic base lists, once, every class that may be saved in its place:
// a constexpr function found by argument-dependent lookup, declared after the
// subtypes are complete:
//
//     constexpr auto PolymorphicSubtypes(std::type_identity<TaskData>) {
//         return std::tuple{Subtype<FillTaskData>{"FillTaskData"},
//         Subtype<SimpleTaskData>{"SimpleTaskData"}};
//     }
//
// Each entry is written as an object whose first member is "$type": tag,
// followed by the subtype's fields. Writing an object whose exact class is not
// listed fails, so every written entry loads again; reading an unknown tag fails.
template <class Base>
concept PolymorphicBase = std::is_polymorphic_v<Base> && requires {
    {PolymorphicSubtypes(std::type_identity<Base>{})};
};

namespace detail {

template <class Base, class Entry>
consteval bool CheckSubtype() {
    using Type = typename Entry::Type;
    static_assert(std::is_base_of_v<Base, Type>, "a listed subtype must derive from its base");
    static_assert(!std::is_abstract_v<Type>, "a listed subtype must be a concrete class");
    static_assert(Record<Type>, "a listed subtype must be a record with a static Fields() list");
    return true;
}

// Checks the list of Base's subtypes: concrete records derived from Base whose
// tags are non-empty and unique.
template <class Base>
consteval bool CheckSubtypes() {
    constexpr auto subtypes = PolymorphicSubtypes(std::type_identity<Base>{});
    constexpr bool tagsValid = std::apply(
        [](const auto&... entry) {
            const std::string_view tags[] = {entry.tag..., std::string_view{}};
            const std::size_t count = sizeof...(entry);
            for (std::size_t i = 0; i < count; ++i) {
                if (tags[i].empty()) {
                    return false;
                }
                for (std::size_t j = i + 1; j < count; ++j) {
                    if (tags[i] == tags[j]) {
                        return false;
                    }
                }
            }
            return true;
        },
        subtypes);
    static_assert(tagsValid, "subtype tags must be non-empty and unique within their base");
    return std::apply(
        [](const auto&... entry) {
            return (CheckSubtype<Base, std::remove_cvref_t<decltype(entry)>>() && ...);
        },
        subtypes);
}

}  // namespace detail

}  // namespace Platform::Serialization
