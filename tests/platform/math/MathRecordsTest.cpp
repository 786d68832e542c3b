/*
 * Checks how vectors and keyframes travel to and from JSON. ReadMember fills an existing value
 * from a named member of an object, ToJson and FromJson convert whole values, and a member of the
 * wrong kind raises a ReadError that carries its path.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/math/AnimationCurve.h"
#include "platform/math/Vector.h"
#include "platform/serialization/JsonDocument.h"
#include "platform/serialization/SerializationError.h"

namespace {

using Platform::Keyframe;
using Platform::Vec2;
using Platform::Vec3;
using Platform::Vec4;
using Platform::Serialization::FromJson;
using Platform::Serialization::Json;
using Platform::Serialization::ReadError;
using Platform::Serialization::ReadMember;
using Platform::Serialization::ToJson;

TEST(MathRecordsTest, VectorsReadIntoAValueKeepTheCoordinatesTheDataLeavesOut) {
    const Json data = Json::parse(R"({"a": {"y": 3}, "b": {"z": -1, "x": 2}, "c": {"w": 0.5}})");
    Vec2 a{1.0f, 1.0f};
    Vec3 b{1.0f, 1.0f, 1.0f};
    Vec4 c{1.0f, 2.0f, 3.0f, 4.0f};
    // The value passed in supplies the defaults: a starts as {1, 1}, the data gives only y = 3,
    // and the result is {1, 3}.
    ReadMember(data, "a", a);
    ReadMember(data, "b", b);
    ReadMember(data, "c", c);
    EXPECT_EQ(a, (Vec2{1.0f, 3.0f}));
    EXPECT_EQ(b, (Vec3{2.0f, 1.0f, -1.0f}));
    EXPECT_EQ(c, (Vec4{1.0f, 2.0f, 3.0f, 0.5f}));
}

TEST(MathRecordsTest, VectorsAndKeyframesWriteTheirFieldsInOrderAndReadBack) {
    // Comparing the dumped text also pins the order of the members, which a comparison of parsed
    // objects could miss.
    EXPECT_EQ(ToJson(Vec4{1.0f, 2.0f, 3.0f, 4.0f}).dump(), R"({"x":1.0,"y":2.0,"z":3.0,"w":4.0})");
    const std::vector<Keyframe> keys{{0.0f, 1.0f}, {0.5f, 2.0f}};
    EXPECT_EQ(ToJson(keys).dump(), R"([{"time":0.0,"value":1.0},{"time":0.5,"value":2.0}])");
    EXPECT_EQ(FromJson<std::vector<Keyframe>>(ToJson(keys)), keys);
}

TEST(MathRecordsTest, ACoordinateOrKeyOfTheWrongKindIsAnErrorNamingItsPath) {
    const struct {
        const char* json;
        const char* path;
    } cases[] = {
        {R"({"v": {"x": "left"}})", "$.v.x"},
        {R"({"v": [1, 2]})", "$.v"},
        {R"({"keys": [{"time": 0}, {"time": true}]})", "$.keys[1].time"},
    };
    for (const auto& c : cases) {
        const Json data = Json::parse(c.json);
        try {
            Vec2 v;
            std::vector<Keyframe> keys;
            // Each row holds just one of the two members, so reading the absent one must pass
            // quietly for the expected path to come from the other. Array positions in a path
            // count from zero.
            ReadMember(data, "v", v);
            ReadMember(data, "keys", keys);
            ADD_FAILURE() << c.json << " was read";
        } catch (const ReadError& error) {
            EXPECT_EQ(error.Path(), c.path) << c.json;
        }
    }
}

}  // namespace
