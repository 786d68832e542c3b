#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "platform/serialization/JsonTextOut.h"
#include "platform/serialization/detail/Categories.h"
#include "platform/serialization/detail/Checks.h"
#include "platform/serialization/detail/Path.h"
#include "platform/serialization/detail/Subtypes.h"
#include "platform/serialization/detail/WriteDocument.h"

namespace Platform::Serialization::detail {

// Writes compact JSON text straight from the field lists, without building a
// document first.

// Appends the JSON string literal of UTF-8 text, escaped exactly as the
// general library escapes it; throws WriteError for text that is not UTF-8.
void AppendString(std::string& out, std::string_view text, const PathStep* path);
void AppendInteger(std::string& out, std::int64_t value);
void AppendInteger(std::string& out, std::uint64_t value);
// The shortest digits that read back as the same float.
void AppendFloat(std::string& out, float value, const PathStep* path);
// As the general library writes a double.
void AppendDouble(std::string& out, double value, const PathStep* path);

template <class T>
void AppendValue(std::string& out, const T& value, const PathStep* path);

// A converted type that writes its own text (see JsonTextOut).
template <class T>
concept WritesOwnText = requires(JsonTextOut& out, const T& value) {
    AppendJsonText(out, value);
};

// Whether a name known at compile time is written between quotes as it
// stands, with no check or escape: printable ASCII, no quote or backslash.
constexpr bool IsVerbatimName(std::string_view name) {
    for (const char c : name) {
        if (c < 0x20 || c > 0x7E || c == '"' || c == '\\') {
            return false;
        }
    }
    return true;
}

// The I-th field of the record T, with the text that leads its value when
// its name is verbatim: ,"name": (the comma left out for the first member).
template <class T, std::size_t I>
struct MemberLead {
    static constexpr auto field = std::get<I>(T::Fields());
    static constexpr bool verbatim = IsVerbatimName(field.name);
    static constexpr auto text = [] {
        std::array<char, field.name.size() + 4> lead{};
        lead[0] = ',';
        lead[1] = '"';
        for (std::size_t i = 0; i < field.name.size(); ++i) {
            lead[i + 2] = field.name[i];
        }
        lead[lead.size() - 2] = '"';
        lead[lead.size() - 1] = ':';
        return lead;
    }();
};

template <class T, std::size_t I>
void AppendMember(std::string& out, const T& value, const PathStep* path, bool first) {
    using Lead = MemberLead<T, I>;
    const PathStep step = MemberStep(path, Lead::field.name);
    if constexpr (Lead::verbatim) {
        const std::size_t skip = first ? 1 : 0;
        out.append(Lead::text.data() + skip, Lead::text.size() - skip);
    } else {
        if (!first) {
            out += ',';
        }
        AppendString(out, Lead::field.name, &step);
        out += ':';
    }
    AppendValue(out, value.*(Lead::field.member), &step);
}

template <class T>
void AppendFieldMembers(std::string& out, const T& value, const PathStep* path, bool first) {
    static_assert(CheckRecord<T>());
    constexpr std::size_t count = std::tuple_size_v<decltype(T::Fields())>;
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        (AppendMember<T, I>(out, value, path, first && I == 0), ...);
    }
    (std::make_index_sequence<count>{});
}

// {"$type":" : what leads an entry whose tag is verbatim.
inline constexpr auto typeTagLead = [] {
    std::array<char, TypeTagMember.size() + 5> lead{};
    lead[0] = '{';
    lead[1] = '"';
    for (std::size_t i = 0; i < TypeTagMember.size(); ++i) {
        lead[i + 2] = TypeTagMember[i];
    }
    lead[lead.size() - 3] = '"';
    lead[lead.size() - 2] = ':';
    lead[lead.size() - 1] = '"';
    return lead;
}();

// Whether every tag Base's subtypes are written under is verbatim.
template <class Base>
consteval bool TagsAreVerbatim() {
    return std::apply([](const auto&... entry) { return (IsVerbatimName(entry.tag) && ...); },
                      PolymorphicSubtypes(std::type_identity<Base>{}));
}

template <class T>
void AppendValue(std::string& out, const T& value, const PathStep* path) {
    constexpr Kind kind = KindOf<T>();
    if constexpr (kind == Kind::Record) {
        out += '{';
        AppendFieldMembers(out, value, path, true);
        out += '}';
    } else if constexpr (kind == Kind::Pointer) {
        using Base = typename PointerTraits<T>::BaseType;
        if (!value) {
            out += std::string_view("null");
            return;
        }
        const bool listed = VisitExactSubtype<Base>(*value, [&](const auto& derived, std::string_view tag) {
            if constexpr (TagsAreVerbatim<Base>() && IsVerbatimName(TypeTagMember)) {
                out.append(typeTagLead.data(), typeTagLead.size());
                out += tag;
                out += '"';
            } else {
                out += '{';
                AppendString(out, TypeTagMember, path);
                out += ':';
                AppendString(out, tag, path);
            }
            AppendFieldMembers(out, derived, path, false);
            out += '}';
        });
        if (!listed) {
            ThrowWriteError(path, "class " + ClassName(typeid(static_cast<const Base&>(*value))) +
                                      " is not a listed subtype of " + ClassName(typeid(Base)) +
                                      " (listed: " + ListedTags<Base>() + ")");
        }
    } else if constexpr (kind == Kind::Vector) {
        out += '[';
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (i > 0) {
                out += ',';
            }
            const PathStep step = IndexStep(path, i);
            const typename VectorTraits<T>::Element& element = value[i];
            AppendValue(out, element, &step);
        }
        out += ']';
    } else if constexpr (kind == Kind::Optional) {
        if (value) {
            AppendValue(out, *value, path);
        } else {
            out += std::string_view("null");
        }
    } else if constexpr (kind == Kind::Bool) {
        out += value ? std::string_view("true") : std::string_view("false");
    } else if constexpr (kind == Kind::Integer) {
        if constexpr (std::is_signed_v<T>) {
            AppendInteger(out, static_cast<std::int64_t>(value));
        } else {
            AppendInteger(out, static_cast<std::uint64_t>(value));
        }
    } else if constexpr (std::same_as<T, float>) {
        AppendFloat(out, value, path);
    } else if constexpr (std::same_as<T, double>) {
        AppendDouble(out, value, path);
    } else if constexpr (kind == Kind::String) {
        AppendString(out, value, path);
    } else if constexpr (kind == Kind::Enum) {
        if (!IsDefinedEnumValue<T>(static_cast<std::underlying_type_t<T>>(value))) {
            ThrowWriteError(path, std::to_string(static_cast<std::int64_t>(value)) +
                                      " is not a defined value of " + ClassName(typeid(T)));
        }
        AppendValue(out, static_cast<std::underlying_type_t<T>>(value), path);
    } else if constexpr (kind == Kind::Converted && WritesOwnText<T>) {
        JsonTextOut text(out, path);
        AppendJsonText(text, value);
    } else if constexpr (kind == Kind::Converted) {
        out += MakeDocument(value, path).dump();
    } else {
        RejectUnsupported<T>();
    }
}

}  // namespace Platform::Serialization::detail
