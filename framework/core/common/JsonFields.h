#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// Checked reading of the members of a JSON object into typed fields. A missing member
// leaves its field as it was (the default); a present member of the wrong kind, or a
// number its field cannot hold, is an error, never a silent conversion.
namespace Modules::Common::Json {

// A JSON value that does not fit the field it is read into. The message names the member.
class ReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Throws ReadError unless `data` is a JSON object; `typeName` names what was being read.
void RequireObject(const nlohmann::ordered_json& data, std::string_view typeName);

// `value` as a T. Whole-number fields take only whole JSON numbers inside T's range;
// floating-point fields take any JSON number that T can hold.
template <class T>
requires std::is_arithmetic_v<T> &&(!std::same_as<T, bool>)T
    ToNumber(const nlohmann::ordered_json& value, std::string_view name);

// `value` as a text.
std::string ToString(const nlohmann::ordered_json& value, std::string_view name);

// Reads the member `name` of `object` into `field` when it is present.
template <class T>
requires std::is_arithmetic_v<T> &&
    (!std::same_as<T, bool>)void ReadMember(const nlohmann::ordered_json& object, std::string_view name,
                                            T& field);
void ReadMember(const nlohmann::ordered_json& object, std::string_view name, std::string& field);
// A flag takes only JSON true or false.
void ReadMember(const nlohmann::ordered_json& object, std::string_view name, bool& field);
void ReadMember(const nlohmann::ordered_json& object, std::string_view name, std::vector<std::string>& field);

namespace detail {
[[noreturn]] void ThrowWrongKind(std::string_view name, std::string_view expected,
                                 const nlohmann::ordered_json& value);
[[noreturn]] void ThrowOutOfRange(std::string_view name, const nlohmann::ordered_json& value,
                                  std::string_view lowest, std::string_view highest);
const nlohmann::ordered_json* FindMember(const nlohmann::ordered_json& object, std::string_view name);
}  // namespace detail

template <class T>
requires std::is_arithmetic_v<T> &&(!std::same_as<T, bool>)T
    ToNumber(const nlohmann::ordered_json& value, std::string_view name) {
    using Limits = std::numeric_limits<T>;
    if constexpr (std::is_integral_v<T>) {
        if (value.is_number_unsigned()) {
            const auto number = value.get<std::uint64_t>();
            if (std::in_range<T>(number)) {
                return static_cast<T>(number);
            }
        } else if (value.is_number_integer()) {
            const auto number = value.get<std::int64_t>();
            if (std::in_range<T>(number)) {
                return static_cast<T>(number);
            }
        } else if (value.is_number_float()) {
            // A whole number written as a float (1.0) is that integer, as the
            // serialization kit reads it; a fraction is not. Bounds are powers
            // of two, so the comparisons are exact; from 2^53 up a float may
            // stand for a neighbouring integer, so it is refused.
            const auto number = value.get<double>();
            if (!std::isfinite(number) || std::trunc(number) != number) {
                detail::ThrowWrongKind(name, "a whole number", value);
            }
            const double upper = std::ldexp(1.0, Limits::digits);
            const double lower = std::is_signed_v<T> ? -upper : 0.0;
            if (number >= lower && number < upper && std::fabs(number) < 0x1p53) {
                return static_cast<T>(number);
            }
        } else {
            detail::ThrowWrongKind(name, "a whole number", value);
        }
        detail::ThrowOutOfRange(name, value, std::to_string(Limits::lowest()), std::to_string(Limits::max()));
    } else {
        if (!value.is_number()) {
            detail::ThrowWrongKind(name, "a number", value);
        }
        const auto number = value.get<double>();
        if (!std::isfinite(number) || std::fabs(number) > static_cast<double>(Limits::max())) {
            detail::ThrowOutOfRange(name, value, std::to_string(Limits::lowest()),
                                    std::to_string(Limits::max()));
        }
        return static_cast<T>(number);
    }
}

template <class T>
requires std::is_arithmetic_v<T> &&
    (!std::same_as<T, bool>)void ReadMember(const nlohmann::ordered_json& object, std::string_view name,
                                            T& field) {
    if (const auto* member = detail::FindMember(object, name)) {
        field = ToNumber<T>(*member, name);
    }
}

}  // namespace Modules::Common::Json
