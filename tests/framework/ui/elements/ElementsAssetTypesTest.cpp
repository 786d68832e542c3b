#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/ui/elements/ElementsAssetTypes.h"
#include "framework/ui/elements/ElementsSettings.h"
#include "platform/assets/AssetLoader.h"
#include "support/TempDirectory.h"

namespace {

using Modules::UI::Elements::ElementsSettings;

class ElementsAssetTypesTest : public ::testing::Test {
protected:
    std::shared_ptr<const ElementsSettings> Load(const std::string& json) {
        std::ofstream(directory.Path() / "ElementsSettings.json") << json;
        Platform::AssetTypes types;
        Modules::UI::Elements::RegisterElementsAssetTypes(types, [this](std::string_view path) {
            requested.emplace_back(path);
            auto made = std::make_shared<Platform::ObjectTemplate>();
            made->name = "from " + std::string(path);
            return std::shared_ptr<const Platform::ObjectTemplate>(made);
        });
        Platform::AssetLoader loader(directory.Path(), std::move(types));
        return loader.Load<ElementsSettings>("ElementsSettings.json");
    }

    Testing::TempDirectory directory;
    std::vector<std::string> requested;
};

TEST_F(ElementsAssetTypesTest, TheElementTemplatesAreLoadedInListOrder) {
    const auto settings = Load(R"({"ConvertToDictionary": true, "Elements": ["b.json", "a.json"]})");
    EXPECT_TRUE(settings->ConvertToDictionary());
    ASSERT_EQ(settings->Elements().size(), 2u);
    EXPECT_EQ(settings->Elements()[0].name, "from b.json");
    EXPECT_EQ(settings->Elements()[1].name, "from a.json");
    EXPECT_EQ(requested, (std::vector<std::string>{"b.json", "a.json"}));
}

TEST_F(ElementsAssetTypesTest, MissingMembersKeepTheDefaultsAndWrongOnesNameTheFile) {
    const auto empty = Load("{}");
    EXPECT_FALSE(empty->ConvertToDictionary());
    EXPECT_TRUE(empty->Elements().empty());

    for (const char* broken :
         {R"({"Elements": "a.json"})", R"({"Elements": [3]})", R"({"ConvertToDictionary": 1})", "[]"}) {
        try {
            Load(broken);
            ADD_FAILURE() << "no error for " << broken;
        } catch (const Platform::AssetLoadError& error) {
            EXPECT_EQ(error.File(), "ElementsSettings.json") << broken;
        }
    }
}

}  // namespace
