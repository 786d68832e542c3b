/*
 * Loads object templates from JSON files, which may include other template files, and checks the
 * resulting trees and the errors. Some faults are found by Load, such as bad JSON, unknown
 * component types or include loops, and arrive as AssetLoadError. Others show only when the scene
 * instantiates the template and the component functions and links run; these arrive as
 * ComponentDataError. In both cases the message must name the file that holds the fault, even when
 * another file includes it.
 */
#include "platform/assets/TemplateLoader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/assets/AssetLoadError.h"
#include "platform/assets/ComponentDataError.h"
#include "platform/assets/ComponentFields.h"
#include "platform/engine/GameObject.h"
#include "support/EngineFixture.h"
#include "support/TempDirectory.h"

namespace {

using Platform::AssetLoadError;
using Platform::ComponentTypeError;
using Platform::ComponentTypes;
using Platform::TemplateLoader;
using ::testing::HasSubstr;

// A component whose one editor value is read from its entry.
class Label : public Platform::Component {
public:
    std::string text;
};

class TemplateLoaderTest : public Support::EngineTest {
protected:
    TemplateLoaderTest() {
        types.Register("Label", [](Platform::GameObject& object, const Platform::Serialization::Json& data) {
            // An entry without "text" gets "default", which lets a test tell a component that was
            // built without data from one that is missing.
            object.AddComponent<Label>().text = data.value("text", std::string("default"));
        });
        types.Register("Broken", [](Platform::GameObject&, const Platform::Serialization::Json&) {
            // The message says nothing about a file. A test below expects the file name in it, so
            // that has to be added after the throw.
            throw Platform::ComponentDataError("component \"Broken\": \"size\" must be at least 1");
        });
    }

    // Returns the message of a failed load. An exception of any other class passes through and
    // fails the test.
    std::string LoadError(const std::string& path) {
        try {
            loader.Load(path);
        } catch (const AssetLoadError& error) {
            return error.what();
        }
        return "no error";
    }

    Testing::TempDirectory root;
    ComponentTypes types;
    // Takes the directory's path and the registry, so both must be declared above it. It is built
    // before the constructor's body registers the components, so it has to see later
    // registrations.
    TemplateLoader loader{root.Path(), types};
};

TEST_F(TemplateLoaderTest, BuildsTheObjectTreeWithComponentsReadFromTheirEntries) {
    root.Write("window.json", R"({
        "name": "Window", "active": false, "layer": 5,
        "localPosition": {"x": 1, "y": 2}, "localScale": {"x": 2, "y": 2, "z": 1}, "localRotation": 90,
        "components": [{"type": "Label", "text": "Coins"}],
        "children": [{"name": "Body", "components": [{"type": "Label"}]}]
    })");

    const auto made = loader.Load("window.json");
    // Load gives only a template; the objects and their components come into being here.
    Platform::GameObject& window = scene().Instantiate(*made);

    EXPECT_EQ(window.name(), "Window");
    // The object is switched off, yet its component and its child's are expected to be there.
    EXPECT_FALSE(window.activeSelf());
    EXPECT_EQ(window.layer(), 5);
    EXPECT_FLOAT_EQ(window.transform().localPosition().y, 2.0f);
    EXPECT_FLOAT_EQ(window.transform().localScale().x, 2.0f);
    EXPECT_FLOAT_EQ(window.transform().localRotation(), 90.0f);
    EXPECT_EQ(window.GetComponent<Label>()->text, "Coins");
    ASSERT_EQ(window.transform().childCount(), 1u);
    EXPECT_EQ(window.transform().GetChild(0).gameObject().GetComponent<Label>()->text, "default");
}

TEST_F(TemplateLoaderTest, AFileIsReadOnceAndIncludedTemplatesTakeTheNamesGivenBesideThem) {
    root.Write("icon.json", R"({"name": "Icon", "components": [{"type": "Label", "text": "coin"}]})");
    root.Write("panel.json", R"({"name": "Panel", "children": [{"template": "icon.json", "name": "Left"},
                                                               {"template": "icon.json", "active": false}]})");

    const auto panel = loader.Load("panel.json");

    // Both spellings of the path must give the one template read before, so pointers are compared.
    EXPECT_EQ(loader.Load("./panel.json"), panel);
    ASSERT_EQ(panel->children.size(), 2u);
    // Members written beside "template" replace those of the included file: the first child is
    // renamed to Left, while the second gives no name, keeps Icon and is only switched off.
    EXPECT_EQ(panel->children[0].name, "Left");
    EXPECT_EQ(panel->children[1].name, "Icon");
    EXPECT_FALSE(panel->children[1].active);
    // The component comes from icon.json, so an override leaves the rest of the included template
    // in place.
    EXPECT_EQ(panel->children[1].components.size(), 1u);
}

TEST_F(TemplateLoaderTest, BrokenFilesAreErrorsNamingTheFileAndTheFault) {
    root.Write("text.json", "not json");
    root.Write("unknown.json", R"({"components": [{"type": "Sprite"}]})");
    root.Write("untagged.json", R"({"components": [{"text": "x"}]})");
    root.Write("scale.json", R"({"localScale": 2})");
    root.Write("self.json", R"({"children": [{"template": "self.json"}]})");
    root.Write("escape.json", R"({"children": [{"template": "../outside.json"}]})");

    const struct {
        const char* file;
        const char* fault;
    } cases[] = {
        {"missing.json", "cannot be opened"},
        {"text.json", "one JSON object"},
        {"unknown.json", "unknown component type \"Sprite\""},
        {"untagged.json", "\"type\" tag"},
        {"scale.json", "\"localScale\""},
        {"self.json", "includes itself"},
        {"escape.json", "inside the asset root"},
    };
    // Every fault in the table must come out of Load alone; nothing is instantiated here.
    for (const auto& example : cases) {
        EXPECT_THAT(LoadError(example.file), HasSubstr(example.fault)) << example.file;
    }
    EXPECT_THAT(LoadError("missing.json"), HasSubstr("missing.json"));
}

TEST_F(TemplateLoaderTest, NestingTooDeepAndIncludesTooManyFilesDeepAreErrorsNamingTheFile) {
    std::string deep;
    for (int level = 0; level < 10000; ++level) {
        // Each round opens an object and an array, so 100 rounds reach level 200 and the next
        // brace is one too deep. The text is never closed, but the depth must be reported before
        // the parser gets to its end.
        deep += R"({"children": [)";
    }
    root.Write("deep.json", deep);
    EXPECT_THAT(LoadError("deep.json"), HasSubstr("\"deep.json\": arrays and objects nest deeper than 200"));

    // One file more than the limit, each including the next. The last one holds nothing to
    // include, and it is the file the error must name.
    const std::size_t files = TemplateLoader::MaxIncludeDepth + 1;
    for (std::size_t i = 0; i < files; ++i) {
        root.Write(std::to_string(i) + ".json",
                   i + 1 < files ? R"({"children": [{"template": ")" + std::to_string(i + 1) + R"(.json"}]})"
                                 : "{}");
    }
    EXPECT_THAT(LoadError("0.json"),
                HasSubstr("\"" + std::to_string(files - 1) + ".json\": templates include"));
}

// A component read through ComponentFields: "count" must be positive, and
// "target" links an object by path once the tree is built.
class Linked : public Platform::Component {};

// Load succeeds for every case, as it stands outside the try block. The errors come from
// Instantiate, when the component's function or its link runs.
TEST_F(TemplateLoaderTest, AComponentErrorNamesTheTemplateFileItCameFrom) {
    // Registered after the loader was built, on the registry it already uses.
    types.Register("Linked", [](Platform::GameObject& object, const Platform::Serialization::Json& data) {
        Platform::ComponentFields fields(object, data, "Linked");
        auto& linked = object.AddComponent<Linked>();
        // An entry without "count" skips the check, which lets lost.json get as far as its link.
        // With a count of 0 the condition holds and Fail reports it.
        if (auto count = fields.Int("count"); count && *count <= 0) {
            fields.Fail("count", "must be above 0");
        }
        fields.LinkObject("target", linked, [](Linked&, Platform::GameObject&) {});
        fields.RejectUnknown();
    });
    root.Write("windows/bad.json", R"({"name": "Bad", "components": [{"type": "Linked", "count": 0}]})");
    root.Write("windows/lost.json",
               R"({"name": "Lost", "components": [{"type": "Linked", "target": "Nowhere"}]})");
    root.Write("windows/outer.json", R"({"name": "Outer", "children": [{"template": "windows/lost.json"}]})");
    const struct {
        const char* file;
        // Differs from the loaded file only in the last case: outer.json is loaded, but the faulty
        // entry sits in the included lost.json.
        const char* names;  // the file the faulty entry is in
        const char* fault;
    } cases[] = {
        {"windows/bad.json", "windows/bad.json", R"("count" must be above 0)"},
        {"windows/lost.json", "windows/lost.json", R"("target" path "Nowhere" matches no object)"},
        {"windows/outer.json", "windows/lost.json", R"("target" path "Nowhere" matches no object)"},
    };
    for (const auto& example : cases) {
        const auto made = loader.Load(example.file);
        // Stays as it is if nothing is thrown, and then fails both checks below with a readable
        // text.
        std::string message = "no error";
        try {
            scene().Instantiate(*made);
        } catch (const Platform::ComponentDataError& error) {
            message = error.what();
        }
        EXPECT_THAT(message,
                    HasSubstr(std::string("in file \"") + example.names + "\": component \"Linked\""))
            << example.file;
        EXPECT_THAT(message, HasSubstr(example.fault)) << example.file;
    }
}

// The component's function throws a message without a file name. The error must keep its class and
// its text and gain the name of card.json, where the entry stands, not of grid.json, which was
// loaded.
TEST_F(TemplateLoaderTest, AComponentEntryRefusedWhenInstantiatedNamesItsFileAndItsField) {
    root.Write("card.json", R"({"name": "Card", "components": [{"type": "Broken"}]})");
    root.Write("grid.json", R"({"name": "Grid", "children": [{"template": "card.json"}]})");
    const auto grid = loader.Load("grid.json");

    try {
        scene().Instantiate(*grid);
        FAIL() << "no error";
    } catch (const Platform::ComponentDataError& error) {
        EXPECT_THAT(error.what(), HasSubstr("in file \"card.json\": component \"Broken\""));
        EXPECT_THAT(error.what(), HasSubstr("\"size\" must be at least 1"));
    }
}

TEST(ComponentTypesTest, ATagRegisteredTwiceIsASetUpError) {
    ComponentTypes types;
    types.Register("Label", [](Platform::GameObject&, const Platform::Serialization::Json&) {});
    EXPECT_THROW(types.Register("Label", [](Platform::GameObject&, const Platform::Serialization::Json&) {}),
                 ComponentTypeError);
    // An unknown tag gives a null pointer and no exception, so a caller has to test the result.
    EXPECT_EQ(types.Find("Other"), nullptr);
}

}  // namespace

namespace {

// A list file holds paths under a member whose name the caller passes in.
TEST_F(TemplateLoaderTest, AListFileGivesItsTemplatesInOrderAndRefusesEntriesThatAreNoPaths) {
    root.Write("a.json", R"({"name": "A"})");
    root.Write("b.json", R"({"name": "B"})");
    root.Write("windows.json", R"({"windows": ["b.json", "a.json"]})");
    root.Write("broken.json", R"({"windows": [3]})");

    const auto windows = loader.LoadList("windows.json", "windows");
    ASSERT_EQ(windows.size(), 2u);
    // The result follows the order of the list, b before a, and not that of the file names.
    EXPECT_EQ(windows[0].name, "B");
    EXPECT_EQ(windows[1].name, "A");
    // A member the file does not have counts as an empty list, whereas an entry that is no path,
    // such as the number 3, is an error.
    EXPECT_TRUE(loader.LoadList("windows.json", "elements").empty());
    EXPECT_THROW(loader.LoadList("broken.json", "windows"), AssetLoadError);
}

}  // namespace
