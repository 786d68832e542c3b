#pragma once

#include <cstddef>
#include <string_view>
#include <tuple>
#include <type_traits>

namespace Platform::Serialization {

// One serialized field of a record: its name in the JSON text and the data
// member that holds it.
template <class Owner, class Member>
struct Field {
    using OwnerType = Owner;
    using MemberType = Member;

    std::string_view name;
    Member Owner::*member;

    constexpr Field(std::string_view fieldName, Member Owner::*fieldMember)
        : name(fieldName), member(fieldMember) {}
};

// A record lists its serialized fields once, in declaration order, from a
// static constexpr Fields() returning a std::tuple of Field values:
//
//     struct CurrencyData {
//         Key key;
//         float value = 0;
//         static constexpr auto Fields() {
//             return std::tuple{Field{"key", &CurrencyData::key}, Field{"value", &CurrencyData::value}};
//         }
//     };
//
// Writers emit the fields in that order; the reader looks each one up by name.
// A derived record lists its base's fields first:
//     std::tuple_cat(Base::Fields(), std::tuple{Field{"extra", &Derived::extra}})
template <class T>
concept Record = requires {
    {T::Fields()};
}
&&std::is_default_constructible_v<T>;

// The name polymorphic entries carry their type tag under; no field may use it.
inline constexpr std::string_view TypeTagMember = "$type";

namespace detail {

template <class T>
struct IsFieldTuple : std::false_type {};
template <class... Owners, class... Members>
struct IsFieldTuple<std::tuple<Field<Owners, Members>...>> : std::true_type {};

// True when every field of T has a non-empty name that no other field of T
// shares and that is not the type tag's member name.
template <class T>
consteval bool FieldNamesAreValid() {
    constexpr auto fields = T::Fields();
    return std::apply(
        [](const auto&... field) {
            const std::string_view names[] = {field.name..., TypeTagMember};
            const std::size_t count = sizeof...(field);
            for (std::size_t i = 0; i < count; ++i) {
                if (names[i].empty()) {
                    return false;
                }
                for (std::size_t j = i + 1; j <= count; ++j) {
                    if (names[i] == names[j]) {
                        return false;
                    }
                }
            }
            return true;
        },
        fields);
}

// Calls visit(field) for each field of the record T, in declaration order.
template <class T, class Visitor>
constexpr void ForEachField(Visitor&& visit) {
    std::apply([&](const auto&... field) { (visit(field), ...); }, T::Fields());
}

template <class T>
consteval bool CheckRecord() {
    static_assert(IsFieldTuple<std::remove_cvref_t<decltype(T::Fields())>>::value,
                  "Fields() must return a std::tuple of Serialization::Field values");
    static_assert(FieldNamesAreValid<T>(),
                  "a record's field names must be non-empty, unique, and not the type tag's \"$type\"");
    return true;
}

}  // namespace detail

}  // namespace Platform::Serialization
