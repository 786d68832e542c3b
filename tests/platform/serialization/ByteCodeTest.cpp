// The wrapped form made in runs (ASCII put whole, the rest character by
// character) against the general path: the bytes Utf8ToUtf16Le gives, Base64
// encoded one at a time.

#include "platform/serialization/ByteCode.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/serialization/Base64.h"
#include "platform/serialization/SerializationError.h"
#include "platform/serialization/TextEncoding.h"

namespace {

using namespace Platform::Serialization;

// What each test text is made of: ASCII filler, with one piece set into it.
struct Piece {
    const char* name;
    std::string_view bytes;
};

const Piece pieces[] = {
    {"nothing", ""},
    {"two-byte character", "\xC3\xAB"},
    {"three-byte character", "\xE2\x82\xAC"},
    {"four-byte character", "\xF0\x9F\x90\x89"},
    {"two non-ASCII characters in a row", "\xC3\xAB\xF0\x9F\x90\x89"},
    {"stray continuation byte", "\x80"},
    {"truncated three-byte sequence", "\xE2\x82"},
    {"byte FF", "\xFF"},
    {"encoded surrogate", "\xED\xA0\x80"},
};

// Filler of every ASCII kind, quotes and control characters among them.
std::string Filler(std::size_t length) {
    std::string text;
    for (std::size_t i = 0; i < length; ++i) {
        text += static_cast<char>((i * 37 + 11) % 0x80);
    }
    return text;
}

struct Text {
    std::string bytes;
    std::string description;
};

// Texts whose length crosses the edges of the fast paths (eight-byte words,
// three characters to two Base64 groups, the writer's block of 192 bytes),
// with each piece at the first, a middle, and the last place; every place for
// the shorter ones.
std::vector<Text> TextsAcrossTheEdges() {
    std::vector<std::size_t> lengths;
    for (std::size_t length = 0; length <= 40; ++length) {
        lengths.push_back(length);
    }
    for (const std::size_t length : {63, 64, 65, 95, 96, 97, 98, 191, 192, 193, 200}) {
        lengths.push_back(length);
    }
    std::vector<Text> texts;
    for (const std::size_t length : lengths) {
        std::vector<std::size_t> places;
        if (length <= 40) {
            for (std::size_t at = 0; at <= length; ++at) {
                places.push_back(at);
            }
        } else {
            places = {0, 1, 2, 3, length / 2, length - 1, length};
        }
        const std::string filler = Filler(length);
        for (const Piece& piece : pieces) {
            for (const std::size_t at : places) {
                std::string bytes = filler;
                bytes.insert(at, piece.bytes);
                texts.push_back({std::move(bytes), std::string(piece.name) + " at " + std::to_string(at) +
                                                       " of " + std::to_string(length) + " ASCII bytes"});
            }
        }
    }
    return texts;
}

// The general path, one character at a time.
std::optional<std::size_t> InvalidByteByByte(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const std::optional<Utf8Sequence> sequence = DecodeUtf8At(text, at);
        if (!sequence) {
            return at;
        }
        at += sequence->length;
    }
    return std::nullopt;
}

std::size_t AsciiByteByByte(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size() && static_cast<unsigned char>(text[at]) < 0x80) {
        ++at;
    }
    return at;
}

TEST(ByteCode, FastPathsFindWhatTheByteByBytePathFinds) {
    for (const Text& text : TextsAcrossTheEdges()) {
        SCOPED_TRACE(text.description);
        EXPECT_EQ(AsciiPrefixLength(text.bytes), AsciiByteByByte(text.bytes));
        EXPECT_EQ(FindInvalidUtf8(text.bytes), InvalidByteByByte(text.bytes));
    }
}

TEST(ByteCode, WrapsEveryTextAsTheGeneralPathDoesOrRefusesItAlike) {
    std::string entry;
    for (const Text& text : TextsAcrossTheEdges()) {
        SCOPED_TRACE(text.description);
        std::string expected;
        std::string refusal;
        try {
            expected = EncodeBase64(Utf8ToUtf16Le(text.bytes));
        } catch (const EncodingError& error) {
            refusal = error.what();
        }
        try {
            EncodeByteCode(text.bytes, entry);
            EXPECT_EQ(entry, expected);
            EXPECT_EQ(refusal, "") << "the general path refused it";
            EXPECT_EQ(DecodeByteCode(entry), text.bytes);
        } catch (const EncodingError& error) {
            EXPECT_EQ(error.what(), refusal);
        }
    }
}

}  // namespace
