/*
 * Checks how the elements settings are read from JSON, including the element templates they refer
 * to by file name. Each test passes the settings text to Load, which writes it beside two small
 * templates and loads it with a registry tied to the fixture's template loader.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "framework/ui/elements/ElementsAssetTypes.h"
#include "framework/ui/elements/ElementsSettings.h"
#include "platform/assets/AssetLoader.h"
#include "platform/assets/ComponentTypes.h"
#include "platform/assets/TemplateLoader.h"
#include "support/TempDirectory.h"

namespace {

using Modules::UI::Elements::ElementsSettings;

// An asset folder holding two element templates and the settings a test writes.
class ElementsAssetTypesTest : public ::testing::Test {
protected:
    // Each stream is a temporary destroyed at the end of its statement, so the file is flushed and
    // closed before anything reads it.
    ElementsAssetTypesTest() {
        std::ofstream(directory.Path() / "a.json") << R"({"name": "A"})";
        std::ofstream(directory.Path() / "b.json") << R"({"name": "B"})";
    }

    std::shared_ptr<const ElementsSettings> Load(const std::string& json) {
        std::ofstream(directory.Path() / "ElementsSettings.json") << json;
        Platform::AssetTypes assetTypes;
        Modules::UI::Elements::RegisterElementsAssetTypes(assetTypes, templates);
        Platform::AssetLoader loader(directory.Path(), std::move(assetTypes));
        return loader.Load<ElementsSettings>("ElementsSettings.json");
    }

    // The order of these members matters: templates is initialized from directory and types, so
    // both must be declared before it.
    Testing::TempDirectory directory;
    Platform::ComponentTypes types;
    Platform::TemplateLoader templates{directory.Path(), types};
};

// The list names b.json before a.json, so sorting by file name would give A first and fail.
TEST_F(ElementsAssetTypesTest, TheElementTemplatesAreLoadedInListOrder) {
    const auto settings = Load(R"({"ConvertToDictionary": true, "Elements": ["b.json", "a.json"]})");
    EXPECT_TRUE(settings->ConvertToDictionary());
    ASSERT_EQ(settings->Elements().size(), 2u);
    EXPECT_EQ(settings->Elements()[0].name, "B");
    EXPECT_EQ(settings->Elements()[1].name, "A");
}

TEST_F(ElementsAssetTypesTest, MissingMembersKeepTheDefaultsAndWrongOnesAreTheSettingsFilesError) {
    const auto empty = Load("{}");
    EXPECT_FALSE(empty->ConvertToDictionary());
    EXPECT_TRUE(empty->Elements().empty());

    for (const char* broken :
         {R"({"Elements": "a.json"})", R"({"Elements": [3]})", R"({"ConvertToDictionary": 1})", "[]"}) {
        try {
            Load(broken);
            ADD_FAILURE() << "no error for " << broken;
        } catch (const Platform::AssetLoadError& error) {
            // The error must name the settings file, since the fault lies in its own members and
            // not in a template.
            EXPECT_EQ(error.File(), "ElementsSettings.json") << broken << ": " << error.what();
        }
    }
    // The settings text is well formed here; only the template it names does not exist in the
    // folder.
    EXPECT_THROW(Load(R"({"Elements": ["missing.json"]})"), Platform::AssetLoadError)
        << "a template that cannot be loaded fails the settings";
}

}  // namespace
