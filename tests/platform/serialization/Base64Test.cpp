#include "platform/serialization/Base64.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/serialization/SerializationError.h"

namespace {

using Platform::Serialization::Base64Writer;
using Platform::Serialization::DecodeBase64;
using Platform::Serialization::EncodeBase64;
using Platform::Serialization::EncodingError;

std::vector<std::uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

struct Vector {
    std::string_view bytes;
    std::string_view text;
};

// The test vectors of RFC 4648, section 10.
constexpr Vector standardVectors[] = {
    {"", ""},
    {"f", "Zg=="},
    {"fo", "Zm8="},
    {"foo", "Zm9v"},
    {"foob", "Zm9vYg=="},
    {"fooba", "Zm9vYmE="},
    {"foobar", "Zm9vYmFy"},
};

TEST(Base64, EncodesAndDecodesTheStandardVectors) {
    for (const auto& vector : standardVectors) {
        EXPECT_EQ(EncodeBase64(Bytes(vector.bytes)), vector.text) << vector.bytes;
        EXPECT_EQ(DecodeBase64(vector.text), Bytes(vector.bytes)) << vector.text;
    }
}

TEST(Base64, UsesTheStandardAlphabetForTheLastTwoSextets) {
    const std::vector<std::uint8_t> bytes = {0xFB, 0xFF, 0xBF};
    EXPECT_EQ(EncodeBase64(bytes), "+/+/");
    EXPECT_EQ(DecodeBase64("+/+/"), bytes);
}

TEST(Base64, EveryByteValueAndLengthRoundTrips) {
    std::vector<std::uint8_t> bytes;
    for (int value = 0; value < 256; ++value) {
        bytes.push_back(static_cast<std::uint8_t>(value));
        const std::string text = EncodeBase64(bytes);
        ASSERT_EQ(text.size() % 4, 0u);
        ASSERT_EQ(text.find('\n'), std::string::npos);
        ASSERT_EQ(DecodeBase64(text), bytes);
    }
}

TEST(Base64, StrictDecoderRefusesAnythingButCanonicalText) {
    const std::string_view refused[] = {
        "Zg=",                         // length not a multiple of four
        "Zg",                          // padding left out
        "Zg==\n",                      // line break
        "Zm9v\r\n",                    // line break
        " Zg==",                       // leading space
        "Zm 9v",                       // inner space
        "Zm-v",                        // URL-safe alphabet
        "Zm_v",                        // URL-safe alphabet
        "Zh==",                        // non-zero padding bits, one byte
        "Zm9=",                        // non-zero padding bits, two bytes
        "====",                        // padding alone
        "=Zg=",                        // padding first
        "Zg=A",                        // padding in the middle of a group
        "Zm9v====",                    // a group of padding
        "Zg==Zg==",                    // padding before the end
        "Zm9\xC3\xA9",                 // a non-ASCII character
        std::string_view("Zm9\0", 4),  // a NUL character
    };
    for (const auto text : refused) {
        EXPECT_THROW(DecodeBase64(text), EncodingError) << text;
    }
}

TEST(Base64, ErrorSaysWhatIsWrong) {
    try {
        DecodeBase64("Zm!v");
        FAIL() << "expected an EncodingError";
    } catch (const EncodingError& error) {
        EXPECT_STREQ(error.what(), "invalid Base64 text: character outside the alphabet at offset 2");
    }
}

TEST(Base64, ZeroExtendedRunsGiveWhatTheBytesPutOneByOneGive) {
    // Runs of every byte value, of lengths around the whole triples and the
    // writer's block, put after 0 to 5 bytes already held.
    std::string run;
    for (int i = 0; i < 400; ++i) {
        run += static_cast<char>((i * 151 + 7) % 256);
    }
    for (std::size_t held = 0; held <= 5; ++held) {
        for (const std::size_t length : {0, 1, 2, 3, 4, 5, 6, 7, 95, 96, 97, 98, 190, 191, 192, 193, 400}) {
            SCOPED_TRACE(std::to_string(held) + " bytes held, a run of " + std::to_string(length));
            std::string expected;
            Base64Writer byteByByte(expected);
            std::string actual;
            Base64Writer zeroExtended(actual);
            for (std::size_t i = 0; i < held; ++i) {
                byteByByte.Put(static_cast<std::uint8_t>(0xF0 + i));
                zeroExtended.Put(static_cast<std::uint8_t>(0xF0 + i));
            }
            for (std::size_t i = 0; i < length; ++i) {
                byteByByte.Put(static_cast<std::uint8_t>(run[i]));
                byteByByte.Put(0);
            }
            zeroExtended.PutZeroExtended(std::string_view(run).substr(0, length));
            // A byte after the run shows what the run left held.
            byteByByte.Put(0x5A);
            zeroExtended.Put(0x5A);
            byteByByte.Finish();
            zeroExtended.Finish();
            EXPECT_EQ(actual, expected);
        }
    }
}

}  // namespace
