/*
 * Checks the conversions between UTF-8 and little-endian UTF-16, and the search for the first
 * malformed UTF-8 sequence. Tables of byte sequences drive the tests: well-formed rows must
 * convert both ways, and malformed rows must be refused with EncodingError. For bad UTF-8, the
 * offset from FindInvalidUtf8 and the one in the error message must agree. A last test builds a
 * long text of many code points and sends it through both conversions at once.
 */
#include "platform/serialization/TextEncoding.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/serialization/SerializationError.h"

namespace {

using Platform::Serialization::EncodingError;
using Platform::Serialization::FindInvalidUtf8;
using Platform::Serialization::Utf16LeToUtf8;
using Platform::Serialization::Utf8ToUtf16Le;

// One text in both encodings. The string_view holds its own length, which lets the NUL row carry
// three bytes where a plain literal would end at the NUL.
struct Conversion {
    const char* name;
    std::string_view utf8;
    std::vector<std::uint8_t> utf16le;
};

// The rows sit on the edges where the encoded length or form changes. For the surrogate pair,
// 0x1F600 - 0x10000 = 0xF600; its upper ten bits 0x3D give unit 0xD83D and its lower ten bits
// 0x200 give 0xDE00, stored low byte first as 3D D8 00 DE.
const Conversion conversions[] = {
    {"empty", "", {}},
    {"braces", "{}", {0x7B, 0x00, 0x7D, 0x00}},
    {"two-byte sequence", "\xC3\xA9", {0xE9, 0x00}},                       // U+00E9
    {"three-byte sequence", "\xE2\x82\xAC", {0xAC, 0x20}},                 // U+20AC
    {"last code point below surrogates", "\xED\x9F\xBF", {0xFF, 0xD7}},    // U+D7FF
    {"first code point above surrogates", "\xEE\x80\x80", {0x00, 0xE0}},   // U+E000
    {"last code point of the basic plane", "\xEF\xBF\xBF", {0xFF, 0xFF}},  // U+FFFF
    {"surrogate pair", "\xF0\x9F\x98\x80", {0x3D, 0xD8, 0x00, 0xDE}},      // U+1F600
    {"highest code point", "\xF4\x8F\xBF\xBF", {0xFF, 0xDB, 0xFF, 0xDF}},  // U+10FFFF
    {"NUL character", std::string_view("a\0b", 3), {0x61, 0x00, 0x00, 0x00, 0x62, 0x00}},
    {"byte-order mark kept as a character", "\xEF\xBB\xBF", {0xFF, 0xFE}},
};

TEST(TextEncoding, ConvertsUtf8ToUtf16LeAndBack) {
    for (const auto& conversion : conversions) {
        EXPECT_EQ(Utf8ToUtf16Le(conversion.utf8), conversion.utf16le) << conversion.name;
        EXPECT_EQ(Utf16LeToUtf8(conversion.utf16le), conversion.utf8) << conversion.name;
    }
}

// The offset is where the bad sequence starts, not where decoding got stuck: "ok" followed by a
// cut-off sequence gives 2, although the missing byte would be at 4.
struct Malformed {
    const char* name;
    std::string_view text;
    std::size_t offset;
};

// Overlong rows spell a value in more bytes than it needs: C0 AF would decode to 0x2F, which fits
// in one byte. F4 90 80 80 would decode to 0x110000, one past the highest code point.
const Malformed malformedUtf8[] = {
    {"stray continuation byte", "ab\x80", 2},
    {"overlong two-byte slash", "\xC0\xAF", 0},
    {"overlong two-byte lead C1", "\xC1\xBF", 0},
    {"overlong three-byte", "\xE0\x80\xAF", 0},
    {"overlong four-byte", "\xF0\x80\x80\xAF", 0},
    {"encoded high surrogate", "x\xED\xA0\x80", 1},
    {"encoded low surrogate", "\xED\xBF\xBF", 0},
    {"above U+10FFFF", "\xF4\x90\x80\x80", 0},
    {"lead byte F5", "\xF5\x80\x80\x80", 0},
    {"byte FF", "\xFF", 0},
    {"truncated three-byte", "ok\xE2\x82", 2},
    {"truncated four-byte", "\xF0\x9F\x98", 0},
    {"continuation replaced by ASCII", "\xE2\x41\xAC", 0},
};

TEST(TextEncoding, RefusesMalformedUtf8AndSaysWhere) {
    for (const auto& malformed : malformedUtf8) {
        EXPECT_EQ(FindInvalidUtf8(malformed.text), malformed.offset) << malformed.name;
        try {
            Utf8ToUtf16Le(malformed.text);
            // Reached only if the conversion did not throw.
            ADD_FAILURE() << malformed.name << " was converted";
        } catch (const EncodingError& error) {
            EXPECT_NE(std::string(error.what()).find("at byte " + std::to_string(malformed.offset)),
                      std::string::npos)
                << error.what();
        }
    }
}

TEST(TextEncoding, RefusesUtf16LeThatIsNotWellFormed) {
    // Bytes pair up low byte first, so {0x3D, 0xD8} is the unit 0xD83D, a high surrogate that
    // needs a low one straight after it.
    const std::vector<std::vector<std::uint8_t>> refused = {
        {0x7B},                                // odd number of bytes
        {0x7B, 0x00, 0x7D},                    // odd number of bytes
        {0x3D, 0xD8},                          // high surrogate at the end
        {0x3D, 0xD8, 0x41, 0x00},              // high surrogate before a plain unit
        {0x3D, 0xD8, 0x3D, 0xD8},              // two high surrogates
        {0x00, 0xDE},                          // low surrogate alone
        {0x41, 0x00, 0x00, 0xDE, 0x3D, 0xD8},  // low surrogate before a high one
    };
    for (const auto& bytes : refused) {
        EXPECT_THROW(Utf16LeToUtf8(bytes), EncodingError) << bytes.size() << " bytes";
    }
}

TEST(TextEncoding, EveryCodePointRoundTrips) {
    std::string text;
    // Takes each code point from 1 up to 0x800, then one in 97. NUL and the highest code point
    // have their own rows in the conversion table.
    for (char32_t codePoint = 1; codePoint <= 0x10FFFF; codePoint += (codePoint < 0x800 ? 1 : 97)) {
        // Surrogates have no valid UTF-8 form; a single one would make the whole text malformed.
        if (codePoint >= 0xD800 && codePoint <= 0xDFFF) {
            continue;
        }
        // Build the UTF-8 by the definition, independently of the code under test.
        if (codePoint < 0x80) {
            text += static_cast<char>(codePoint);
        } else if (codePoint < 0x800) {
            text += static_cast<char>(0xC0 | (codePoint >> 6));
            text += static_cast<char>(0x80 | (codePoint & 0x3F));
        } else if (codePoint < 0x10000) {
            // For example 0x800, the first code point of this length, becomes E0 A0 80.
            text += static_cast<char>(0xE0 | (codePoint >> 12));
            text += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (codePoint & 0x3F));
        } else {
            text += static_cast<char>(0xF0 | (codePoint >> 18));
            text += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
            text += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (codePoint & 0x3F));
        }
    }
    // Confirms first that the text built here is well-formed. Since it is one long string,
    // sequences of differing lengths also follow each other directly.
    EXPECT_FALSE(FindInvalidUtf8(text).has_value());
    EXPECT_EQ(Utf16LeToUtf8(Utf8ToUtf16Le(text)), text);
}

}  // namespace
