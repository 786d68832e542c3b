/*
 * Sorts C++ types at compile time into the kinds of value the kit can carry. Traits and concepts
 * recognize containers, pointers, numbers and types with their own conversions; KindOf tries them
 * in a fixed order and returns the first match. A type that matches none is Kind::Unsupported, and
 * RejectUnsupported holds the build errors that explain what such a type needs.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/EnumInfo.h"
#include "platform/serialization/Field.h"
#include "platform/serialization/Json.h"
#include "platform/serialization/Polymorphic.h"

namespace Platform::Serialization::detail {

// The kinds of value the kit carries, tried in the order of Kind below.

template <class T>
struct VectorTraits : std::false_type {};
// Element exists only in this matching form, so code may name it only once value is known to be
// true. The same holds for Value and BaseType below.
template <class T, class Allocator>
struct VectorTraits<std::vector<T, Allocator>> : std::true_type {
    using Element = T;
};

template <class T>
struct OptionalTraits : std::false_type {};
template <class T>
struct OptionalTraits<std::optional<T>> : std::true_type {
    using Value = T;
};

template <class T>
struct PointerTraits : std::false_type {};
// Needs a pointee that is a PolymorphicBase; other smart pointers fall to the primary template. So
// does a unique_ptr with a custom deleter, since the pattern names the default one.
template <class Base>
requires PolymorphicBase<Base>
struct PointerTraits<std::unique_ptr<Base>> : std::true_type {
    using BaseType = Base;
    // Derived must be default constructible. The result is later deleted through Base, so Base
    // needs a virtual destructor.
    template <class Derived>
    static std::unique_ptr<Base> Make() {
        return std::make_unique<Derived>();
    }
};
template <class Base>
requires PolymorphicBase<Base>
struct PointerTraits<std::shared_ptr<Base>> : std::true_type {
    using BaseType = Base;
    // make_shared remembers how to destroy a Derived, so this form does not depend on a virtual
    // destructor in Base.
    template <class Derived>
    static std::shared_ptr<Base> Make() {
        return std::make_shared<Derived>();
    }
};

// The language counts these as integral, so they are named here to keep them out of Integer.
// signed char and unsigned char are not listed, which leaves std::int8_t and std::uint8_t as
// integers.
template <class T>
concept CharacterType = std::same_as<T, char> || std::same_as<T, wchar_t> || std::same_as<T, char8_t> ||
    std::same_as<T, char16_t> || std::same_as<T, char32_t>;

template <class T>
concept Integer = std::is_integral_v<T> && !std::same_as<T, bool> && !CharacterType<T>;

// long double is not accepted, and neither is a const-qualified float, since the match is exact.
template <class T>
concept Floating = std::same_as<T, float> || std::same_as<T, double>;

// A type that brings its own nlohmann conversions, found by argument-dependent
// lookup: void to_json(Json&, const T&) and void from_json(const Json&, T&).
template <class T>
concept HasJsonConversions = requires(Json& json, const Json& constJson, const T& value, T& target) {
    // Both directions must compile; a type with to_json alone does not qualify.
    nlohmann::adl_serializer<T, void>::to_json(json, value);
    nlohmann::adl_serializer<T, void>::from_json(constJson, target);
};

enum class Kind {
    Record,
    Pointer,
    Vector,
    Optional,
    Bool,
    Integer,
    Floating,
    String,
    Enum,
    Converted,
    Unsupported
};

// The order decides for types that pass several tests: a Record that also has to_json and
// from_json is still handled by its fields, and strings, vectors and optionals are claimed before
// the library's conversions are considered.
template <class T>
consteval Kind KindOf() {
    if constexpr (Record<T>) {
        return Kind::Record;
    } else if constexpr (PointerTraits<T>::value) {
        return Kind::Pointer;
    } else if constexpr (VectorTraits<T>::value) {
        return Kind::Vector;
    } else if constexpr (OptionalTraits<T>::value) {
        return Kind::Optional;
    } else if constexpr (std::same_as<T, bool>) {
        return Kind::Bool;
    } else if constexpr (Integer<T>) {
        return Kind::Integer;
    } else if constexpr (Floating<T>) {
        return Kind::Floating;
    } else if constexpr (std::same_as<T, std::string>) {
        return Kind::String;
    } else if constexpr (DescribedEnum<T>) {
        return Kind::Enum;
    } else if constexpr (!std::is_enum_v<T> && !CharacterType<T> && HasJsonConversions<T>) {
        // The library can convert a plain enum to its number, so enums are kept out of this
        // branch, and one that is not a DescribedEnum ends as Unsupported.
        return Kind::Converted;
    } else {
        return Kind::Unsupported;
    }
}

// Depends on T, so the assertions below fail only when RejectUnsupported is instantiated for a
// type, not when the header is parsed.
template <class T>
inline constexpr bool unsupported = false;

// Stops the build with a message that says what to add.
template <class T>
consteval void RejectUnsupported() {
    if constexpr (std::is_enum_v<T>) {
        static_assert(unsupported<T>,
                      "an enumeration needs a Platform::EnumInfo specialization listing its members");
    } else if constexpr (std::is_pointer_v<T>) {
        static_assert(unsupported<T>,
                      "raw pointers are not serialized; hold a polymorphic entry in a unique_ptr");
    } else {
        static_assert(
            unsupported<T>,
            "not serializable: give the type a static Fields() list, nlohmann to_json/from_json for "
            "ordered_json, or list the subtypes of its polymorphic base");
    }
}

// Names of the integer and floating types, for range messages.
template <class T>
constexpr std::string_view NumberTypeName() {
    if constexpr (std::same_as<T, float>) {
        return "float";
    } else if constexpr (std::same_as<T, double>) {
        return "double";
    } else if constexpr (std::is_signed_v<T>) {
        // Goes by size and signedness rather than by type, so long reads int32 or int64 as the
        // platform sizes it.
        if constexpr (sizeof(T) == 1) {
            return "int8";
        } else if constexpr (sizeof(T) == 2) {
            return "int16";
        } else if constexpr (sizeof(T) == 4) {
            return "int32";
        } else {
            return "int64";
        }
    } else {
        if constexpr (sizeof(T) == 1) {
            return "uint8";
        } else if constexpr (sizeof(T) == 2) {
            return "uint16";
        } else if constexpr (sizeof(T) == 4) {
            return "uint32";
        } else {
            return "uint64";
        }
    }
}

}  // namespace Platform::Serialization::detail
