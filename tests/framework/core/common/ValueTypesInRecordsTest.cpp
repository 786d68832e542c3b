// Key and Resource<T> bring their own JSON conversions; inside the saved
// records they go through the platform's serialization kit.

#include <gtest/gtest.h>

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
    EXPECT_EQ(Platform::Serialization::WriteEngineJson(holding), expected);
    EXPECT_EQ(Platform::Serialization::WriteGeneralJson(holding), expected);
    EXPECT_EQ(Platform::Serialization::ParseJson<Holding>(expected), holding);
}

TEST(ValueTypesInRecords, TheirRefusalsComeOutAsTheKitsReadErrorWithThePath) {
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
