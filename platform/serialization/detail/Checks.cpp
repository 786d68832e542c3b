/*
 * Refuses values that JSON text cannot carry and turns failures into a ReadError or WriteError
 * with a formatted path. CheckWritableDocument walks a whole document and hands its strings and
 * floating-point numbers to the two smaller checks. The path is a chain of steps held in the stack
 * frames of that walk, and here it becomes a string only when an error is thrown.
 */
#include "platform/serialization/detail/Checks.h"

#include <cmath>

#include "platform/serialization/SerializationError.h"
#include "platform/serialization/TextEncoding.h"

namespace Platform::Serialization::detail {

void ThrowReadError(const PathStep* path, std::string reason) {
    throw ReadError(FormatPath(path), std::move(reason));
}

void ThrowWriteError(const PathStep* path, std::string reason) {
    throw WriteError(FormatPath(path), std::move(reason));
}

std::string DescribeKind(const Json& json) {
    switch (json.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::object:
            return "an object";
        case Json::value_t::array:
            return "an array";
        case Json::value_t::string:
            return "a string";
        case Json::value_t::boolean:
            return "a boolean";
        // Whether the library stores an integer as signed or unsigned does not matter to someone
        // reading the message.
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
            return "an integer";
        case Json::value_t::number_float:
            return "a number";
        case Json::value_t::binary:
            return "binary data";
        case Json::value_t::discarded:
            return "a discarded value";
    }
    // Reached only for a value outside the enumerators. The switch has no default, so a compiler
    // can warn when one is added.
    return "an unknown value";
}

std::string LibraryMessage(const std::exception& error) {
    const std::string_view message = error.what();
    // Drops the library's prefix: "[json.exception.parse_error.101] parse error" becomes "parse
    // error". A message of another form is returned whole.
    const auto end = message.find("] ");
    if (message.starts_with("[json.exception.") && end != std::string_view::npos) {
        return std::string(message.substr(end + 2));
    }
    return std::string(message);
}

void RethrowNested(const PathStep* path, const ReadError& error) {
    // The inner path starts from its own "$", which gives way to the outer path: "$.a" outside and
    // "$.id" inside make "$.a.id".
    std::string inner = error.Path();
    throw ReadError(FormatPath(path) + (inner.starts_with("$") ? inner.substr(1) : inner), error.Reason());
}

void CheckWritableText(std::string_view text, const PathStep* path) {
    if (const auto bad = FindInvalidUtf8(text)) {
        ThrowWriteError(path, "text is not valid UTF-8 at byte " + std::to_string(*bad));
    }
}

void CheckWritableNumber(double value, const PathStep* path) {
    // JSON has no literal for NaN or an infinity, so both must be stopped before the text is
    // written.
    if (!std::isfinite(value)) {
        ThrowWriteError(path, std::isnan(value) ? "the number is NaN, which JSON cannot hold"
                                                : "the number is infinite, which JSON cannot hold");
    }
}

void CheckWritableDocument(const Json& json, const PathStep* path) {
    switch (json.type()) {
        case Json::value_t::string:
            CheckWritableText(json.get_ref<const Json::string_t&>(), path);
            break;
        case Json::value_t::number_float:
            CheckWritableNumber(json.get<double>(), path);
            break;
        case Json::value_t::array: {
            std::size_t index = 0;
            for (const auto& element : json) {
                // The step lives for one turn of the loop; the recursive call that points to it
                // returns before it goes away.
                const PathStep step = IndexStep(path, index++);
                CheckWritableDocument(element, &step);
            }
            break;
        }
        case Json::value_t::object:
            for (const auto& [name, member] : json.items()) {
                const PathStep step = MemberStep(path, name);
                // Member names are written as JSON strings too, so they must be valid UTF-8 like
                // the values.
                CheckWritableText(name, &step);
                CheckWritableDocument(member, &step);
            }
            break;
        case Json::value_t::binary:
            // ThrowWriteError always throws, so control does not fall into the default case.
            ThrowWriteError(path, "binary values have no JSON text form");
        default:
            break;
    }
}

}  // namespace Platform::Serialization::detail
