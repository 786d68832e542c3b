/*
 * Builds game objects from JSON object trees and checks their values, the links between them and
 * the errors for bad data. The fixture registers one component, Marker, whose function reads a
 * label and asks for links by path. Reading gives a template, and the scene turns that template
 * into live objects. Links are filled in once the tree stands and before the creation hooks run;
 * each hook writes a line to a journal, which lets the tests check that order.
 */
#include "platform/assets/ObjectTemplateReader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/assets/AssetLoadError.h"
#include "platform/assets/TemplateFields.h"
#include "platform/engine/GameObject.h"
#include "platform/serialization/JsonDocument.h"
#include "platform/serialization/SerializationError.h"
#include "support/EngineFixture.h"
#include "support/TempDirectory.h"

namespace {

using Platform::ComponentData;
using Platform::GameObject;
using Platform::ObjectTemplateReader;
using Platform::TemplateDataError;
using Platform::Serialization::Json;
using ::testing::HasSubstr;

// OnCreated takes no arguments, so a marker reaches the running test's list through this pointer.
// It is set only while a fixture exists, and no marker may be created outside that time.
std::vector<std::string>* journal = nullptr;

// A component that notes its creation hook and what was linked to it by then.
class Marker : public Platform::Component {
public:
    std::string label;
    // Not owned. It stays null until the link callback sets it, so the journal line shows whether
    // that happened before the hook.
    GameObject* linked = nullptr;
    std::vector<Marker*> listed;

protected:
    void OnCreated() override {
        // A marker labelled "root" that is linked to the object Coin writes "created root linked
        // to Coin".
        journal->push_back("created " + label + (linked != nullptr ? " linked to " + linked->name() : ""));
    }
};

class ObjectTemplateReaderTest : public Support::EngineTest {
protected:
    ObjectTemplateReaderTest() {
        journal = &calls;
        // Runs for each Marker entry while the tree is being built. The component is added first
        // because the link callbacks need it: they capture the component itself, not a local, so
        // they can still be called after this function has returned.
        reader.Register("Marker", [](GameObject& object, const ComponentData& data) {
            auto& marker = object.AddComponent<Marker>();
            Platform::Serialization::ReadMember(data, "label", marker.label);
            Platform::TemplateFields::LinkObject(object, data, "target",
                                                 [&marker](GameObject& target) { marker.linked = &target; });
            Platform::TemplateFields::LinkComponents<Marker>(
                object, data, "list", [&marker](std::vector<Marker*> found) { marker.listed = std::move(found); });
        });
    }
    ~ObjectTemplateReaderTest() override {
        // Destroys the objects while the fixture's members still exist. Only then is the pointer
        // cleared, so it does not outlast the list it points to.
        scene().Clear();
        journal = nullptr;
    }

    // Goes through both steps, reading and instantiating, so an error from either reaches the
    // caller. The scene owns the returned object.
    GameObject& Build(const char* json) { return scene().Instantiate(reader.Read(Json::parse(json))); }

    std::vector<std::string> calls;
    Testing::TempDirectory directory;
    // Declared after the directory, whose path it takes.
    ObjectTemplateReader reader{directory.Path()};
};

TEST_F(ObjectTemplateReaderTest, ObjectsTakeTheirValuesComponentsAndChildrenInOrder) {
    GameObject& root = Build(R"({
        "name": "Root", "layer": 5, "localPosition": {"x": 1, "y": 2},
        "localScale": {"x": 2, "y": 3, "z": 4}, "localRotation": 90,
        "components": [{"type": "Marker", "label": "a"}, {"type": "Marker", "label": "b"}],
        "children": [{"name": "Child", "active": false}, {"name": "Other"}]
    })");

    EXPECT_EQ(root.name(), "Root");
    EXPECT_EQ(root.layer(), 5);
    // The data gives no z, which must come out as 0.
    EXPECT_EQ(root.transform().localPosition(), (Platform::Vec3{1, 2, 0}));
    EXPECT_EQ(root.transform().localScale(), (Platform::Vec3{2, 3, 4}));
    EXPECT_FLOAT_EQ(root.transform().localRotation(), 90.0f);
    const auto markers = root.GetComponents<Marker>();
    ASSERT_EQ(markers.size(), 2u);
    EXPECT_EQ(markers[0]->label, "a");
    EXPECT_EQ(markers[1]->label, "b");
    ASSERT_EQ(root.transform().childCount(), 2u);
    EXPECT_EQ(root.transform().GetChild(0).gameObject().name(), "Child");
    EXPECT_FALSE(root.transform().GetChild(0).gameObject().activeSelf());
    EXPECT_EQ(root.transform().GetChild(1).gameObject().name(), "Other");
}

// Root's marker asks for Panels/Coin, an object its children bring in later, so the link has to
// wait for the whole tree. Both links must nevertheless be set before the first hook runs.
TEST_F(ObjectTemplateReaderTest, LinksReachObjectsBuiltLaterBeforeAnyCreationHook) {
    GameObject& root = Build(R"({
        "name": "Root",
        "components": [{"type": "Marker", "label": "root", "target": "Panels/Coin", "list": ["Panels/Coin", ""]}],
        "children": [{"name": "Panels", "children": [
            {"name": "Coin", "components": [{"type": "Marker", "label": "coin", "target": ""}]}]}]
    })");

    // The order also shows that the hook of a parent's component runs before that of a descendant.
    // Coin's own target leads back to Coin.
    EXPECT_EQ(calls, (std::vector<std::string>{"created root linked to Coin", "created coin linked to Coin"}));
    Marker& marker = *root.GetComponent<Marker>();
    ASSERT_EQ(marker.listed.size(), 2u);
    EXPECT_EQ(marker.listed[0]->label, "coin");
    // The second path leads to the object holding the marker, so the marker finds itself. Results
    // keep the order of the paths.
    EXPECT_EQ(marker.listed[1], &marker);
}

TEST_F(ObjectTemplateReaderTest, ALinkThatLeadsNowhereFailsTheBuildWithItsMemberAndPath) {
    const auto expectFailure = [this](const char* json, const char* path) {
        try {
            Build(json);
            // Reached only if the build succeeded. It records the failure without throwing, so the
            // catch below does not see it.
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
    // The failed builds left nothing waiting: the next one runs only its own links.
    calls.clear();
    Build(R"({"name": "Fine", "components": [{"type": "Marker", "label": "fine", "target": ""}]})");
    // A link left over from a failed build would run here and fail again or add to the journal;
    // exactly one line shows that none did.
    EXPECT_EQ(calls, (std::vector<std::string>{"created fine linked to Fine"}));
}

// Only Read is called, nothing is instantiated, so these faults must be found in the data alone.
// Where a path is expected it starts at "$", the root of the document, and goes down by member: a
// bad x inside localScale is "$.localScale.x".
TEST_F(ObjectTemplateReaderTest, DataThatIsNoObjectTreeIsRefusedWithWhereItIs) {
    const auto expectRefused = [this](const char* json, const char* where) {
        try {
            reader.Read(Json::parse(json));
            ADD_FAILURE() << "read " << json;
        } catch (const TemplateDataError& error) {
            EXPECT_THAT(error.what(), HasSubstr(where)) << json;
        }
    };
    expectRefused(R"([1, 2])", "$");
    expectRefused(R"({"name": 3})", "$.name");
    expectRefused(R"({"layer": 40})", "$.layer");
    expectRefused(R"({"localScale": {"x": "big"}})", "$.localScale.x");
    expectRefused(R"({"components": {"type": "Marker"}})", "components");
    expectRefused(R"({"name": "R", "components": [{"label": "no type"}]})", "\"type\"");
    // The unknown type sits on a child, so the check must go down the whole tree.
    expectRefused(R"({"name": "R", "children": [{"name": "C", "components": [{"type": "Unknown"}]}]})",
                  "unknown component type \"Unknown\"");
}

TEST_F(ObjectTemplateReaderTest, AComponentTypeIsRegisteredOnce) {
    EXPECT_THROW(reader.Register("Marker", [](GameObject&, const ComponentData&) {}), Platform::AssetTypeError);
    // A type without a function to build it is refused, and its name must stay unregistered, as
    // the last check shows.
    EXPECT_THROW(reader.Register("Empty", {}), Platform::AssetTypeError);
    EXPECT_TRUE(reader.Contains("Marker"));
    EXPECT_FALSE(reader.Contains("Empty"));
}

TEST_F(ObjectTemplateReaderTest, FilesLoadOnceAndBadFilesNameThemselves) {
    directory.Write("windows/Home.json", R"({"name": "Home", "components": [{"type": "Marker"}]})");
    directory.Write("windows/Broken.json", R"({"name": )");
    directory.Write("windows/Strange.json", R"({"components": [{"type": "Nothing"}]})");

    const auto home = reader.Load("windows/Home.json");
    EXPECT_EQ(home->name, "Home");
    // Both spellings lead to the same file, so the template already loaded must come back, not an
    // equal copy.
    EXPECT_EQ(reader.Load("windows/../windows/Home.json"), home);

    // In order: an absent file, cut-off JSON, an unregistered component type, a path that leaves
    // the root and an absolute path. Each must arrive as an AssetLoadError that carries some file
    // name.
    for (const char* path : {"windows/Missing.json", "windows/Broken.json", "windows/Strange.json", "../x.json",
                             "/etc/passwd"}) {
        try {
            reader.Load(path);
            ADD_FAILURE() << "loaded " << path;
        } catch (const Platform::AssetLoadError& error) {
            EXPECT_FALSE(error.File().empty()) << path;
        }
    }
}

}  // namespace
