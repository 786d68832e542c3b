/*
 * Walks a JSON document alongside the static type of the value to fill. ReadInto picks one branch
 * per kind of type and calls itself for array elements and optional values; records and tagged
 * entries go through ReadFieldMembers, which calls back into ReadInto for each field it finds.
 * Integers and enumerators share ReadInteger, so both get the same range checks. Member and
 * element steps live in the stack frames of the walk and point at their parents, so a path pointer
 * must not be kept after the call it was passed to.
 */
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <new>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "platform/serialization/Json.h"
#include "platform/serialization/SerializationError.h"
#include "platform/serialization/TextEncoding.h"
#include "platform/serialization/detail/Categories.h"
#include "platform/serialization/detail/Checks.h"
#include "platform/serialization/detail/Path.h"
#include "platform/serialization/detail/Subtypes.h"

namespace Platform::Serialization::detail {

// Reads a JSON document into a value with every conversion checked: a wrong
// kind of JSON value, a number the target type cannot hold exactly, an
// undefined enumerator or an unknown type tag throws ReadError with the path.

std::string FormatNumber(double value);

template <class T>
void ReadInto(const Json& json, T& out, const PathStep* path);

template <class T>
[[noreturn]] void ThrowOutOfRange(const PathStep* path, const std::string& shown) {
    ThrowReadError(path, shown + " is out of range for " + std::string(NumberTypeName<T>()));
}

// The library stores a number as signed, unsigned or floating, so each form gets its own check
// before the cast. With std::uint8_t as T, 255 and 3.0 are read, while 256, -1 and 3.5 are
// refused. std::in_range compares by mathematical value, so a negative number is not mistaken for
// a large unsigned one.
template <class T>
T ReadInteger(const Json& json, const PathStep* path) {
    switch (json.type()) {
        case Json::value_t::number_integer: {
            const std::int64_t number = json.get_ref<const Json::number_integer_t&>();
            if (!std::in_range<T>(number)) {
                ThrowOutOfRange<T>(path, std::to_string(number));
            }
            return static_cast<T>(number);
        }
        case Json::value_t::number_unsigned: {
            const std::uint64_t number = json.get_ref<const Json::number_unsigned_t&>();
            if (!std::in_range<T>(number)) {
                ThrowOutOfRange<T>(path, std::to_string(number));
            }
            return static_cast<T>(number);
        }
        case Json::value_t::number_float: {
            const double number = json.get_ref<const Json::number_float_t&>();
            // Infinity equals its own trunc and would pass the whole-number test below, so
            // non-finite numbers are stopped first, with a message of their own.
            if (!std::isfinite(number)) {
                ThrowReadError(path, "expected an integer, found a non-finite number");
            }
            if (std::trunc(number) != number) {
                ThrowReadError(path, "expected an integer, found " + FormatNumber(number));
            }
            // Every T holds exactly the integers in [lower, upper), and both
            // bounds are powers of two, so the comparisons are exact.
            const double upper = std::ldexp(1.0, std::numeric_limits<T>::digits);
            // digits leaves out the sign bit: std::int8_t has 7, which gives [-128, 128), and
            // std::uint8_t has 8, which gives [0, 256). The check has to precede the cast, since
            // casting a double outside T's range is undefined.
            const double lower = std::is_signed_v<T> ? -upper : 0.0;
            if (number < lower || number >= upper) {
                ThrowOutOfRange<T>(path, FormatNumber(number));
            }
            // From 2^53 up, a number written with a fraction or an exponent may
            // stand for a neighbouring integer: nothing can say which.
            if (std::fabs(number) >= 0x1p53) {
                // For example, 9007199254740993.0 is stored as 9007199254740992, so even 2^53
                // itself is refused. The same digits without ".0" arrive in one of the integer
                // cases above and are read exactly.
                ThrowReadError(path, FormatNumber(number) + " is too large to read as an exact integer");
            }
            return static_cast<T>(number);
        }
        default:
            ThrowReadError(path, "expected an integer, found " + DescribeKind(json));
    }
}

// Accepts integers as well as floating numbers, so 3 is read as 3.0. A float target gets the
// nearest float, and only a number that would overflow is refused.
template <class T>
T ReadFloating(const Json& json, const PathStep* path) {
    if (!json.is_number()) {
        ThrowReadError(path, "expected a number, found " + DescribeKind(json));
    }
    const double number = json.get<double>();
    if (!std::isfinite(number)) {
        ThrowReadError(path, "expected a finite number");
    }
    if constexpr (std::same_as<T, float>) {
        // From here up, a double rounds to infinity as a float.
        constexpr double floatOverflow = 0x1.ffffffp127;
        // The bound lies halfway between the largest float, 0x1.fffffep127, and 2^128, and that
        // tie rounds up, hence >=. A double just above the largest float but below the bound still
        // rounds down to it and is accepted.
        if (std::fabs(number) >= floatOverflow) {
            ThrowOutOfRange<T>(path, FormatNumber(number));
        }
    }
    return static_cast<T>(number);
}

// Fills out in place, field by field, so when a later field throws, the earlier ones have already
// changed. The lookup goes from field to member: a member that matches no field is ignored, which
// also lets a tagged entry pass through here with its "$type" still in the object.
template <class T>
void ReadFieldMembers(const Json& json, T& out, const PathStep* path) {
    static_assert(CheckRecord<T>());
    if (!json.is_object()) {
        ThrowReadError(path, "expected an object, found " + DescribeKind(json));
    }
    ForEachField<T>([&](const auto& field) {
        const auto member = json.find(field.name);
        if (member == json.end()) {
            return;  // a missing member keeps its default
        }
        const PathStep step = MemberStep(path, field.name);
        ReadInto(*member, out.*(field.member), &step);
    });
}

// Except for records, out is assigned only after the whole value has been read, so a failure
// leaves it as it was.
template <class T>
void ReadInto(const Json& json, T& out, const PathStep* path) {
    constexpr Kind kind = KindOf<T>();
    if constexpr (kind == Kind::Record) {
        ReadFieldMembers(json, out, path);
    } else if constexpr (kind == Kind::Pointer) {
        using Traits = PointerTraits<T>;
        using Base = typename Traits::BaseType;
        if (json.is_null()) {
            out = nullptr;
            return;
        }
        if (!json.is_object()) {
            ThrowReadError(path, "expected an object, found " + DescribeKind(json));
        }
        // The tag is checked before anything is built, because it decides which class to create.
        // Errors about its value point at the tag itself, while a missing tag is reported at the
        // entry.
        const auto tagMember = json.find(TypeTagMember);
        if (tagMember == json.end()) {
            ThrowReadError(path,
                           "the entry has no \"$type\" tag (expected one of " + ListedTags<Base>() + ")");
        }
        const PathStep tagStep = MemberStep(path, TypeTagMember);
        if (!tagMember->is_string()) {
            ThrowReadError(&tagStep, "expected a string, found " + DescribeKind(*tagMember));
        }
        const auto& tag = tagMember->template get_ref<const Json::string_t&>();
        const bool known = VisitSubtypeByTag<Base>(tag, [&](auto type) {
            using Derived = typename decltype(type)::type;
            auto entry = Traits::template Make<Derived>();
            // The cast selects the field list of the exact class. The fields sit beside the tag in
            // the same object, so path gets no extra step.
            ReadFieldMembers(json, static_cast<Derived&>(*entry), path);
            out = std::move(entry);
        });
        if (!known) {
            ThrowReadError(
                &tagStep, "unknown type tag " + Quote(tag) + " (expected one of " + ListedTags<Base>() + ")");
        }
    } else if constexpr (kind == Kind::Vector) {
        if (!json.is_array()) {
            ThrowReadError(path, "expected an array, found " + DescribeKind(json));
        }
        using Element = typename VectorTraits<T>::Element;
        // Elements are collected aside and each starts from Element{}, not from what out held at
        // that index. The document's list therefore replaces the old one whole, and an empty array
        // gives an empty vector.
        T elements;
        elements.reserve(json.size());
        std::size_t index = 0;
        for (const auto& item : json) {
            const PathStep step = IndexStep(path, index++);
            Element element{};
            ReadInto(item, element, &step);
            elements.push_back(std::move(element));
        }
        out = std::move(elements);
    } else if constexpr (kind == Kind::Optional) {
        if (json.is_null()) {
            out.reset();
            return;
        }
        // The value starts fresh, even if out already holds one, and keeps the same path because
        // an optional adds no level to the document.
        typename OptionalTraits<T>::Value value{};
        ReadInto(json, value, path);
        out = std::move(value);
    } else if constexpr (kind == Kind::Bool) {
        if (!json.is_boolean()) {
            ThrowReadError(path, "expected a boolean, found " + DescribeKind(json));
        }
        out = json.template get<bool>();
    } else if constexpr (kind == Kind::Integer) {
        out = ReadInteger<T>(json, path);
    } else if constexpr (kind == Kind::Floating) {
        out = ReadFloating<T>(json, path);
    } else if constexpr (kind == Kind::String) {
        if (!json.is_string()) {
            ThrowReadError(path, "expected a string, found " + DescribeKind(json));
        }
        const auto& text = json.template get_ref<const Json::string_t&>();
        // The library's parser rejects bad UTF-8 itself, but a document built in code can hold any
        // bytes, so the text is checked here too.
        if (const auto bad = FindInvalidUtf8(text)) {
            ThrowReadError(path, "text is not valid UTF-8 at byte " + std::to_string(*bad));
        }
        out = text;
    } else if constexpr (kind == Kind::Enum) {
        using Underlying = std::underlying_type_t<T>;
        // Two checks in turn: with std::uint8_t underneath, 300 already fails in ReadInteger,
        // while 200 gets through it and fails below unless an enumerator has that value.
        const auto number = ReadInteger<Underlying>(json, path);
        if (!IsDefinedEnumValue<T>(number)) {
            ThrowReadError(path,
                           std::to_string(number) + " is not a defined value of " + ClassName(typeid(T)));
        }
        out = static_cast<T>(number);
    } else if constexpr (kind == Kind::Converted) {
        // Errors from the type's own conversion leave as read errors that carry path; only lack of
        // memory passes through unchanged. The std::exception handler must stay last, since it
        // would also take the library's exceptions and std::bad_alloc.
        try {
            // Start from the member's current value, as a record does, so a
            // member missing inside it keeps its default too.
            auto value = [&out] {
                // Working on a copy also keeps out intact when from_json throws halfway. A type
                // that cannot be copied starts from T{} instead, so there a missing member gets
                // the type's default and not the current value.
                if constexpr (std::is_copy_constructible_v<T>) {
                    return T(out);
                } else {
                    return T{};
                }
            }();
            nlohmann::adl_serializer<T, void>::from_json(json, value);
            out = std::move(value);
        } catch (const ReadError& error) {
            RethrowNested(path, error);
        } catch (const Json::exception& error) {
            ThrowReadError(path, LibraryMessage(error));
        } catch (const std::bad_alloc&) {
            throw;
        } catch (const std::exception& error) {
            // Whatever else a type's own conversion throws, it refused the document.
            ThrowReadError(path, error.what());
        }
    } else {
        RejectUnsupported<T>();
    }
}

}  // namespace Platform::Serialization::detail
