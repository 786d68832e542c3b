/*
 * Checks the helpers with which a component's function reads vectors, colours, indexes and links
 * from its JSON entry. The Marker component has one field for each helper, and the fixture
 * registers the function that fills them. A test builds a tree from JSON text and then looks at
 * the marker, at the path in the error, or at the journal that the creation hooks write.
 */
#include "platform/assets/TemplateFields.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/assets/ComponentTypes.h"
#include "platform/assets/TemplateLoader.h"
#include "platform/engine/GameObject.h"
#include "platform/serialization/JsonDocument.h"
#include "platform/serialization/SerializationError.h"
#include "support/EngineFixture.h"

namespace {

using Platform::GameObject;
using Platform::TemplateDataError;
using Platform::Serialization::Json;
using Platform::Serialization::ReadError;
using ::testing::HasSubstr;
namespace Fields = Platform::TemplateFields;

// Lets OnCreated reach the running test's list. The unnamed namespace keeps this pointer and the
// Marker class apart from any of the same name in other test files.
std::vector<std::string>* journal = nullptr;

// A component that notes its creation hook and what was linked to it by then.
class Marker : public Platform::Component {
public:
    std::string label;
    GameObject* linked = nullptr;
    std::vector<Marker*> listed;
    // Both parts start at 5, a value no test writes, so a part missing from the data can be seen
    // to keep its default.
    Platform::Vec2 point{5, 5};
    Platform::Color color;
    // Starts at 1, so reading 2 is a visible change.
    int choice = 1;

protected:
    void OnCreated() override {
        journal->push_back("created " + label + (linked != nullptr ? " linked to " + linked->name() : ""));
    }
};

class TemplateFieldsTest : public Support::EngineTest {
protected:
    TemplateFieldsTest() {
        journal = &calls;
        types.Register("Marker", [](GameObject& object, const Json& data) {
            auto& marker = object.AddComponent<Marker>();
            Platform::Serialization::ReadMember(data, "label", marker.label);
            Fields::ReadVec2(data, "point", marker.point);
            Fields::ReadColor(data, "color", marker.color);
            // The 3 is the number of choices, so 0, 1 and 2 are accepted and 3 is refused.
            Fields::ReadIndex(data, "choice", 3, marker.choice);
            // The callback runs later, once the tree is built. It captures the component, which
            // the object holds, and not a local of this function.
            Fields::LinkObject(object, data, "target", [&marker](GameObject& target) { marker.linked = &target; });
            Fields::LinkComponents<Marker>(object, data, "list",
                                           [&marker](std::vector<Marker*> found) { marker.listed = std::move(found); });
        });
    }
    ~TemplateFieldsTest() override {
        // Empties the scene while the members are still alive; the base class is torn down only
        // after them.
        scene().Clear();
        journal = nullptr;
    }

    // The JSON is handed over directly, and "test.json" serves as the name of the file it would
    // have come from.
    GameObject& Build(const char* json) { return scene().Instantiate(loader.Build(Json::parse(json), "test.json")); }

    std::vector<std::string> calls;
    Platform::ComponentTypes types;
    // Built on types before the constructor's body registers Marker, so the loader has to look
    // tags up in that same registry when it builds. It must stay declared after types.
    Platform::TemplateLoader loader{"", types};
};

TEST_F(TemplateFieldsTest, ValuesAreReadAndMissingMembersKeepTheirDefaults) {
    GameObject& object = Build(R"({"components": [
        {"type": "Marker", "point": {"y": 2}, "color": {"r": 0.5, "a": 0}, "choice": 2}]})");
    const Marker& marker = *object.GetComponent<Marker>();
    // Only y is in the data: x keeps its 5 and y becomes 2. The colour works the same way, with g
    // and b keeping their default of 1.
    EXPECT_EQ(marker.point, (Platform::Vec2{5, 2}));
    EXPECT_EQ(marker.color, (Platform::Color{0.5f, 1, 1, 0}));
    EXPECT_EQ(marker.choice, 2);
}

TEST_F(TemplateFieldsTest, AValueOfTheWrongKindNamesItsMember) {
    // Gives back the path held by the error, or "no error" when the build succeeds, so a missing
    // error shows up as a plain mismatch in the comparisons below.
    const auto pathOfError = [this](const char* json) -> std::string {
        try {
            Build(json);
        } catch (const ReadError& error) {
            return error.Path();
        }
        return "no error";
    };
    // The path starts at the component's own entry and not at the document, so it is "$.point"
    // with no mention of the components array.
    EXPECT_EQ(pathOfError(R"({"components": [{"type": "Marker", "point": [1, 2]}]})"), "$.point");
    EXPECT_EQ(pathOfError(R"({"components": [{"type": "Marker", "point": {"x": "far"}}]})"), "$.point.x");
    // The number is of the right kind but out of range for a colour channel, and the path must go
    // down to that channel.
    EXPECT_EQ(pathOfError(R"({"components": [{"type": "Marker", "color": {"g": 1.5}}]})"), "$.color.g");
    EXPECT_EQ(pathOfError(R"({"components": [{"type": "Marker", "choice": 3}]})"), "$.choice");
    EXPECT_EQ(pathOfError(R"({"components": [{"type": "Marker", "target": 4}]})"), "$.target");
    EXPECT_EQ(pathOfError(R"({"components": [{"type": "Marker", "list": "Coin"}]})"), "$.list");
}

TEST_F(TemplateFieldsTest, LinksReachObjectsBuiltLaterBeforeAnyCreationHook) {
    GameObject& root = Build(R"({
        "name": "Root",
        "components": [{"type": "Marker", "label": "root", "target": "Panels/Coin", "list": ["Panels/Coin", ""]}],
        "children": [{"name": "Panels", "children": [
            {"name": "Coin", "components": [{"type": "Marker", "label": "coin", "target": ""}]}]}]
    })");

    // Root's hook runs first and already sees Coin, although Coin is built after Root's marker. So
    // links are held until the tree is complete and are filled in before any hook.
    EXPECT_EQ(calls, (std::vector<std::string>{"created root linked to Coin", "created coin linked to Coin"}));
    Marker& marker = *root.GetComponent<Marker>();
    ASSERT_EQ(marker.listed.size(), 2u);
    EXPECT_EQ(marker.listed[0]->label, "coin");
    // The second path leads to the marker's own object.
    EXPECT_EQ(marker.listed[1], &marker);
}

TEST_F(TemplateFieldsTest, ALinkThatLeadsNowhereFailsTheBuildNamingItsPath) {
    const auto expectFailure = [this](const char* json, const char* path) {
        try {
            Build(json);
            // Notes the failure without leaving the test, so the later cases still run.
            ADD_FAILURE() << "built " << json;
        } catch (const TemplateDataError& error) {
            EXPECT_THAT(error.what(), HasSubstr(path));
        }
    };
    expectFailure(R"({"name": "R", "components": [{"type": "Marker", "target": "Missing"}]})", "\"Missing\"");
    // The object is there but carries no marker.
    expectFailure(R"({"name": "R", "components": [{"type": "Marker", "list": ["Plain"]}],
                      "children": [{"name": "Plain"}]})",
                  "\"Plain\"");
    // The failed builds left nothing waiting: the next one runs only its own hooks.
    calls.clear();
    Build(R"({"name": "Fine", "components": [{"type": "Marker", "label": "fine", "target": ""}]})");
    // A single line proves that no link or hook from the failed builds was carried over.
    EXPECT_EQ(calls, (std::vector<std::string>{"created fine linked to Fine"}));
}

}  // namespace
