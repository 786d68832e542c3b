#include "platform/serialization/detail/WriteText.h"

#include <array>
#include <charconv>
#include <cmath>

#include "platform/serialization/Json.h"
#include "platform/serialization/TextEncoding.h"

namespace Platform::Serialization::detail {

namespace {

// Whether a byte of valid UTF-8 text is written as it stands inside a string
// literal: anything but a quote, a backslash and the control characters.
constexpr std::array<bool, 256> MakeVerbatimTable() {
    std::array<bool, 256> table{};
    for (std::size_t byte = 0x20; byte < table.size(); ++byte) {
        table[byte] = byte != '"' && byte != '\\';
    }
    return table;
}

constexpr std::array<bool, 256> verbatim = MakeVerbatimTable();

void AppendEscaped(std::string& out, unsigned char byte) {
    constexpr char hex[] = "0123456789abcdef";
    switch (byte) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default: {
            const char escape[] = {'\\', 'u', '0', '0', hex[byte >> 4], hex[byte & 0x0F]};
            out.append(escape, sizeof escape);
        }
    }
}

}  // namespace

void AppendString(std::string& out, std::string_view text, const PathStep* path) {
    CheckWritableText(text, path);
    out += '"';
    // Each run of bytes that need no escape is copied whole, then the one byte
    // after it is escaped.
    const char* read = text.data();
    const char* const end = read + text.size();
    while (true) {
        const char* runEnd = read;
        while (runEnd != end && verbatim[static_cast<unsigned char>(*runEnd)]) {
            ++runEnd;
        }
        out.append(read, static_cast<std::size_t>(runEnd - read));
        if (runEnd == end) {
            break;
        }
        AppendEscaped(out, static_cast<unsigned char>(*runEnd));
        read = runEnd + 1;
    }
    out += '"';
}

void AppendInteger(std::string& out, std::int64_t value) {
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

void AppendInteger(std::string& out, std::uint64_t value) {
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

void AppendFloat(std::string& out, float value, const PathStep* path) {
    CheckWritableNumber(value, path);
    // The general library's layout for a double, with the float's own
    // shortest digits in place of those of the widened double: plain digits
    // while the decimal point falls within 15 places of them, ".0" after a
    // whole number, an exponent of at least two digits outside.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    const std::string_view scientific(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const std::size_t exponentAt = scientific.find('e');
    std::string_view mantissa = scientific.substr(0, exponentAt);
    if (mantissa.front() == '-') {
        out += '-';
        mantissa.remove_prefix(1);
    }
    // The mantissa's digits without its point, on the stack.
    char digitBuffer[sizeof buffer];
    std::size_t digitLength = 0;
    for (const char c : mantissa) {
        if (c != '.') {
            digitBuffer[digitLength++] = c;
        }
    }
    const std::string_view digits(digitBuffer, digitLength);
    int exponent = 0;
    std::from_chars(scientific.data() + exponentAt + 1 + (scientific[exponentAt + 1] == '+'),
                    scientific.data() + scientific.size(), exponent);
    constexpr int minExponent = -4;
    constexpr int maxExponent = 15;
    const int digitCount = static_cast<int>(digits.size());
    const int point = exponent + 1;  // the decimal point's place after the first digit
    if (digitCount <= point && point <= maxExponent) {
        out += digits;
        out.append(static_cast<std::size_t>(point - digitCount), '0');
        out += ".0";
    } else if (0 < point && point <= maxExponent) {
        out += digits.substr(0, static_cast<std::size_t>(point));
        out += '.';
        out += digits.substr(static_cast<std::size_t>(point));
    } else if (minExponent < point && point <= 0) {
        out += "0.";
        out.append(static_cast<std::size_t>(-point), '0');
        out += digits;
    } else {
        out += mantissa;
        out += scientific.substr(exponentAt);
    }
}

void AppendDouble(std::string& out, double value, const PathStep* path) {
    CheckWritableNumber(value, path);
    // The general library's own digits and layout for a finite double (what
    // its dump writes), into a buffer on the stack instead of a new string.
    char buffer[64];
    const char* end = nlohmann::detail::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, static_cast<std::size_t>(end - buffer));
}

}  // namespace Platform::Serialization::detail
