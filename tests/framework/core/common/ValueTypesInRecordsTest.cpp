// Key and Resource<T> bring their own JSON conversions; inside the saved
// records they go through the platform's serialization kit.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <tuple>
#include <vector>

#include "framework/core/common/Key.h"
#include "framework/core/common/Resource.h"
#include "platform/serialization/EngineJsonWriter.h"
#include "platform/serialization/Field.h"
#include "platform/serialization/GeneralJsonWriter.h"
#include "platform/serialization/JsonReader.h"

namespace {

using Modules::Common::Key;
using Modules::Common::Resource;
using Platform::Serialization::Field;

// The order of the tuple is the order of the members in the written text, so moving a field here
// changes the expected string of the first test. The defaulted equality compares all three
// members, which lets a record that was read back be checked in one go.
struct Holding {
    Key key;
    Resource<float> amount;
    std::vector<Resource<int>> progress;
    bool operator==(const Holding&) const = default;
    static constexpr auto Fields() {
        return std::tuple{Field{"key", &Holding::key}, Field{"amount", &Holding::amount},
                          Field{"progress", &Holding::progress}};
    }
};

TEST(ValueTypesInRecords, KeyAndResourceAreWrittenAsNestedObjectsAndReadBack) {
    const Holding holding{Key(1, 2), Resource<float>(7.5f, 10.0f), {Resource<int>(1, 3)}};
    const std::string expected =
        R"({"key":{"id":1,"value":2},"amount":{"value":7.5,"max":10.0},"progress":[{"value":1,"max":3}]})";
    // Both writers must give the same text for the same record. The float cap of 10 comes out as
    // 10.0 while the int cap of 3 stays 3, so the text shows which number type was written.
    EXPECT_EQ(Platform::Serialization::WriteEngineJson(holding), expected);
    EXPECT_EQ(Platform::Serialization::WriteGeneralJson(holding), expected);
    EXPECT_EQ(Platform::Serialization::ParseJson<Holding>(expected), holding);
}

// The engine's writer takes their text straight from them; it must be their
// documents' text byte for byte, floats written as the doubles they widen to.
TEST(ValueTypesInRecords, TheirDirectTextIsTheirDocumentDumped) {
    // The values cover both zeros, a tiny and a huge exponent and the largest finite float.
    // Widening shows in 0.1f, whose text is 0.10000000149011612 and not 0.1. The second member is
    // the first times -0.5, so it changes sign and cannot overflow.
    const float floats[] = {0.0f, -0.0f, 0.1f, 7.5f, 1e-7f, 123456789.0f, 1e20f, 3.4028235e38f, -2.5e-3f};
    for (const float amount : floats) {
        const Resource<float> resource(amount, -amount * 0.5f);
        EXPECT_EQ(Platform::Serialization::WriteEngineJson(resource), nlohmann::ordered_json(resource).dump())
            << amount;
    }
    // The smallest int is spelled as a subtraction because 2147483648 does not fit an int before
    // the minus sign is applied. The unsigned value is the largest a uint64_t holds, so a detour
    // through a signed or floating type would show.
    const std::tuple<Key, Resource<int>, Resource<double>, Resource<std::uint64_t>> others[] = {
        {Key(-2147483647 - 1, 2147483647), Resource<int>(-3, 2147483647), Resource<double>(0.1, 1e300),
         Resource<std::uint64_t>(18446744073709551615u, 0)},
    };
    for (const auto& [key, count, precise, large] : others) {
        EXPECT_EQ(Platform::Serialization::WriteEngineJson(key), nlohmann::ordered_json(key).dump());
        EXPECT_EQ(Platform::Serialization::WriteEngineJson(count), nlohmann::ordered_json(count).dump());
        EXPECT_EQ(Platform::Serialization::WriteEngineJson(precise), nlohmann::ordered_json(precise).dump());
        EXPECT_EQ(Platform::Serialization::WriteEngineJson(large), nlohmann::ordered_json(large).dump());
    }
}

TEST(ValueTypesInRecords, ANumberJsonCannotHoldIsRefusedWithItsPath) {
    Holding holding;
    holding.amount = Resource<float>(1.0f, std::numeric_limits<float>::infinity());
    try {
        Platform::Serialization::WriteEngineJson(holding);
        ADD_FAILURE() << "an infinite cap was written";
    } catch (const Platform::Serialization::WriteError& error) {
        // The path ends at the record's member and does not go on to the max inside the resource.
        EXPECT_EQ(error.Path(), "$.amount");
    }
}

TEST(ValueTypesInRecords, TheirRefusalsComeOutAsTheKitsReadErrorWithThePath) {
    // Paths stop at the value type, so a bad id is reported as $.key. List positions count from
    // zero: the first progress entry is accepted without a max, and the second fails because
    // 2147483648 is one more than an int holds. 1e39 is a fine double but lies beyond the largest
    // float, about 3.4e38.
    const std::pair<const char*, const char*> refused[] = {
        {R"({"key":{"id":"1"}})", "$.key"},
        {R"({"key":[]})", "$.key"},
        {R"({"progress":[{"value":1},{"max":2147483648}]})", "$.progress[1]"},
        {R"({"amount":{"max":1e39}})", "$.amount"},
    };
    for (const auto& [json, path] : refused) {
        try {
            Platform::Serialization::ParseJson<Holding>(json);
            ADD_FAILURE() << json << " was read";
        } catch (const Platform::Serialization::ReadError& error) {
            EXPECT_EQ(error.Path(), path) << json;
        }
    }
}

}  // namespace
