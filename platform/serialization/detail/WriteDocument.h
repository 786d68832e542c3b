/*
 * Builds a JSON tree by walking the static type of a value. MakeDocument picks one branch per kind
 * and calls itself for elements and, through AddFieldMembers, for fields. An undefined enumerator
 * or an object of an unlisted class ends the walk with an exception, and the partly built tree is
 * dropped.
 */
#pragma once

#include <cstdint>
#include <exception>
#include <new>
#include <string>
#include <tuple>
#include <type_traits>

#include "platform/serialization/Json.h"
#include "platform/serialization/SerializationError.h"
#include "platform/serialization/detail/Categories.h"
#include "platform/serialization/detail/Checks.h"
#include "platform/serialization/detail/Path.h"
#include "platform/serialization/detail/Subtypes.h"

namespace Platform::Serialization::detail {

// Builds the JSON document of a value: the shared first half of the general
// writer, and the form a caller gets from ToJson.

template <class T>
Json MakeDocument(const T& value, const PathStep* path);

// Adds to an object that may already hold the type tag, which is why the object is passed in.
// emplace does not replace an existing member, so the first value under a name stays.
template <class T>
void AddFieldMembers(const T& value, Json& object, const PathStep* path) {
    static_assert(CheckRecord<T>());
    ForEachField<T>([&](const auto& field) {
        const PathStep step = MemberStep(path, field.name);
        object.emplace(std::string(field.name), MakeDocument(value.*(field.member), &step));
    });
}

template <class T>
Json MakeDocument(const T& value, const PathStep* path) {
    constexpr Kind kind = KindOf<T>();
    if constexpr (kind == Kind::Record) {
        Json object = Json::object();
        AddFieldMembers(value, object, path);
        return object;
    } else if constexpr (kind == Kind::Pointer) {
        using Base = typename PointerTraits<T>::BaseType;
        if (!value) {
            return Json(nullptr);
        }
        Json object = Json::object();
        const bool listed = VisitExactSubtype<Base>(*value, [&](const auto& derived, std::string_view tag) {
            object.emplace(std::string(TypeTagMember), std::string(tag));
            AddFieldMembers(derived, object, path);
        });
        // The match is on the exact class, so even a class derived from a listed one is refused;
        // under its base's tag its own fields would be lost.
        if (!listed) {
            ThrowWriteError(path, "class " + ClassName(typeid(static_cast<const Base&>(*value))) +
                                      " is not a listed subtype of " + ClassName(typeid(Base)) +
                                      " (listed: " + ListedTags<Base>() + ")");
        }
        return object;
    } else if constexpr (kind == Kind::Vector) {
        Json array = Json::array();
        array.get_ref<Json::array_t&>().reserve(value.size());
        for (std::size_t i = 0; i < value.size(); ++i) {
            const PathStep step = IndexStep(path, i);
            // Naming the element type matters for std::vector<bool>, where value[i] is not a
            // reference to a stored bool: the const reference keeps the converted temporary alive.
            const typename VectorTraits<T>::Element& element = value[i];
            array.push_back(MakeDocument(element, &step));
        }
        return array;
    } else if constexpr (kind == Kind::Optional) {
        return value ? MakeDocument(*value, path) : Json(nullptr);
    } else if constexpr (kind == Kind::Bool) {
        return Json(value);
    } else if constexpr (kind == Kind::Integer) {
        // Signedness picks the library's storage form, so a std::uint64_t above the std::int64_t
        // maximum stays exact.
        if constexpr (std::is_signed_v<T>) {
            return Json(static_cast<std::int64_t>(value));
        } else {
            return Json(static_cast<std::uint64_t>(value));
        }
    } else if constexpr (kind == Kind::Floating) {
        // The library dumps NaN and infinity as null, which ReadFloating would refuse.
        CheckWritableNumber(value, path);
        // Widening a float is exact, but the dump then shows the double's digits: 0.1f comes out
        // as 0.10000000149011612, where AppendFloat writes 0.1.
        return Json(static_cast<double>(value));
    } else if constexpr (kind == Kind::String) {
        CheckWritableText(value, path);
        return Json(value);
    } else if constexpr (kind == Kind::Enum) {
        if (!IsDefinedEnumValue<T>(static_cast<std::underlying_type_t<T>>(value))) {
            ThrowWriteError(path, std::to_string(static_cast<std::int64_t>(value)) +
                                      " is not a defined value of " + ClassName(typeid(T)));
        }
        // Written as its underlying number, the form that the enum branch of ReadInto expects.
        return MakeDocument(static_cast<std::underlying_type_t<T>>(value), path);
    } else if constexpr (kind == Kind::Converted) {
        Json document;
        // The library's own SerializationError and std::bad_alloc pass unchanged; other standard
        // exceptions become write errors with path. The general handler has to come last.
        try {
            nlohmann::adl_serializer<T, void>::to_json(document, value);
        } catch (const SerializationError&) {
            throw;
        } catch (const Json::exception& error) {
            ThrowWriteError(path, LibraryMessage(error));
        } catch (const std::bad_alloc&) {
            throw;
        } catch (const std::exception& error) {
            ThrowWriteError(path, error.what());
        }
        // to_json fills the tree without going through the branches above, so their checks have
        // not seen its numbers and texts; the finished document is checked as a whole.
        CheckWritableDocument(document, path);
        return document;
    } else {
        RejectUnsupported<T>();
        return {};
    }
}

}  // namespace Platform::Serialization::detail
