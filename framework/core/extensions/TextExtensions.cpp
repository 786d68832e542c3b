#include "framework/core/extensions/TextExtensions.h"

#include <stdexcept>

namespace Modules::Common::Extensions {

namespace {

constexpr bool IsLower(char c) {
    return c >= 'a' && c <= 'z';
}
constexpr bool IsUpper(char c) {
    return c >= 'A' && c <= 'Z';
}
constexpr bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
constexpr bool IsWord(char c) {
    return IsLower(c) || IsUpper(c) || IsDigit(c) || c == '_';
}
constexpr bool IsSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
constexpr char ToUpper(char c) {
    return IsLower(c) ? static_cast<char>(c - 'a' + 'A') : c;
}
constexpr char ToLower(char c) {
    return IsUpper(c) ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string LowerCased(std::string text) {
    for (char& c : text) {
        c = ToLower(c);
    }
    return text;
}

// Replaces, left to right without overlap, each match of: the start of the text then a
// word character (tried first), or one underscore or white space then a word
// character; the match becomes that word character upper-cased.
std::string ToPascal(std::string_view source) {
    std::string result;
    result.reserve(source.size());
    std::size_t i = 0;
    if (!source.empty() && IsWord(source[0])) {
        result += ToUpper(source[0]);
        i = 1;
    }
    while (i < source.size()) {
        const char c = source[i];
        if ((c == '_' || IsSpace(c)) && i + 1 < source.size() && IsWord(source[i + 1])) {
            result += ToUpper(source[i + 1]);
            i += 2;
        } else {
            result += c;
            ++i;
        }
    }
    return result;
}

std::string ToCamel(std::string_view source) {
    std::string result = ToPascal(source);
    if (!result.empty()) {
        result[0] = ToLower(result[0]);
    }
    return result;
}

// A hyphen between each lower-case letter and a capital right after it (matches do
// not overlap), then everything lower-cased.
std::string ToKebab(std::string_view source) {
    std::string result;
    result.reserve(source.size() + source.size() / 2);
    std::size_t i = 0;
    while (i < source.size()) {
        if (i + 1 < source.size() && IsLower(source[i]) && IsUpper(source[i + 1])) {
            result += source[i];
            result += '-';
            result += source[i + 1];
            i += 2;
        } else {
            result += source[i];
            ++i;
        }
    }
    return LowerCased(std::move(result));
}

// An underscore before each match, left to right without overlap, never at the first
// character: a capital followed by a lower-case letter (two characters, tried first),
// or a capital whose preceding character in the source is a lower-case letter. Then
// everything lower-cased.
std::string ToSnake(std::string_view source) {
    std::string result;
    result.reserve(source.size() + source.size() / 2);
    if (!source.empty()) {
        result += source[0];
    }
    std::size_t i = 1;
    while (i < source.size()) {
        const char c = source[i];
        if (IsUpper(c) && i + 1 < source.size() && IsLower(source[i + 1])) {
            result += '_';
            result += c;
            result += source[i + 1];
            i += 2;
        } else if (IsUpper(c) && IsLower(source[i - 1])) {
            result += '_';
            result += c;
            ++i;
        } else {
            result += c;
            ++i;
        }
    }
    return LowerCased(std::move(result));
}

}  // namespace

std::string TextExtensions::ToCase(std::string_view source, CaseType type) {
    switch (type) {
        case CaseType::None:
            return std::string(source);
        case CaseType::Camel:
            return ToCamel(source);
        case CaseType::Snake:
            return ToSnake(source);
        case CaseType::Kebab:
            return ToKebab(source);
        case CaseType::Pascal:
            return ToPascal(source);
    }
    throw std::out_of_range("ToCase: " + std::to_string(static_cast<int>(type)) + " is not a CaseType");
}

}  // namespace Modules::Common::Extensions
