// Views and their elements read from template files, as ViewSettings lists them, and the
// windows container's camera named in scene data.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/ui/SceneComponentTypes.h"
#include "framework/ui/views/ButtonElement.h"
#include "framework/ui/views/ImageElement.h"
#include "framework/ui/views/ListElement.h"
#include "framework/ui/views/TextElement.h"
#include "framework/ui/views/ToggleElement.h"
#include "framework/ui/views/View.h"
#include "framework/ui/views/ViewComponentTypes.h"
#include "framework/ui/views/ViewFactory.h"
#include "framework/ui/views/ViewSettings.h"
#include "framework/ui/windows/WindowsContainer.h"
#include "platform/assets/ComponentDataError.h"
#include "platform/assets/ComponentTypes.h"
#include "platform/assets/TemplateLoader.h"
#include "platform/engine/ObjectPath.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderComponentTypes.h"
#include "platform/ui/UIComponentTypes.h"
#include "support/EngineFixture.h"
#include "support/TempDirectory.h"

namespace {

using namespace Modules::UI::Views;
using Platform::GameObject;

// A shop view: a header child view, then one element of each kind; two labels share a key
// so that the list order shows.
constexpr const char* ShopView = R"({
    "name": "Shop",
    "components": [{"type": "View", "key": "shop", "children": ["Header"], "elements": [
        {"type": "ButtonElement", "key": "close", "button": "Close"},
        {"type": "ToggleElement", "key": "sound", "toggle": "Sound"},
        {"type": "ImageElement", "key": "icon", "image": "Icon"},
        {"type": "TextElement", "key": "label", "text": "First"},
        {"type": "TextElement", "key": "label", "text": "Second"},
        {"type": "ListElement", "key": "rows", "template": "views/Row.json", "content": "Rows"}]}],
    "children": [
        {"name": "Header", "components": [{"type": "View", "key": "header", "elements": [
            {"type": "TextElement", "key": "title", "text": "Title"}]}],
         "children": [{"name": "Title", "components": [{"type": "Text"}]}]},
        {"name": "Close", "components": [{"type": "Button"}]},
        {"name": "Sound", "components": [{"type": "Toggle"}]},
        {"name": "Icon", "components": [{"type": "Image"}]},
        {"name": "First", "components": [{"type": "Text"}]},
        {"name": "Second", "components": [{"type": "RichText"}]},
        {"name": "Rows"}]
})";

// Gives null both when the path leads nowhere and when the object there has no W, so a null alone
// does not tell which of the two happened.
template <class W>
W* WidgetAt(GameObject& root, const char* path) {
    GameObject* object = Platform::FindObject(root, path);
    return object != nullptr ? object->GetComponent<W>() : nullptr;
}

// The smallest view used here, with no elements and no children. Its key is what shows that the
// list copied this template.
constexpr const char* RowView = R"({"name": "Row", "components": [{"type": "View", "key": "row"}]})";

// Keeps template files in a temporary folder with a loader over it, so a test can go the whole way
// from JSON text to live objects.
class ViewComponentTypesTest : public Support::EngineTest {
protected:
    // The members are already built when this body runs, so the registrations go into the same
    // type table the loader was given. They must be complete before a template is built from JSON.
    ViewComponentTypesTest() {
        Platform::UI::RegisterUIComponentTypes(types);
        Platform::RegisterRenderComponentTypes(types);
        Modules::UI::RegisterSceneComponentTypes(types);
        // View data can name another template by its path, as the rows list in ShopView names
        // views/Row.json, so the view types are handed a way to load one. The callback captures
        // the fixture and must not outlive it.
        RegisterViewComponentTypes(types, [this](std::string_view path) { return templates.Load(path); });
        folder.Write("views/Shop.json", ShopView);
        folder.Write("views/Row.json", RowView);
        folder.Write("settings/ViewSettings.json", R"({"views": ["views/Row.json", "views/Shop.json"]})");
    }
    // The objects go while the folder, the type table and the loader still exist; gtest destroys
    // the fixture only after TearDown.
    void TearDown() override { scene().Clear(); }

    // Takes template text straight from a test, without a file on disk; test.json is just the name
    // handed over with it. Building and instantiating both happen inside this one call, so a test
    // that expects bad data to throw can wrap the call as a whole.
    GameObject& Instantiate(const std::string& json) {
        return scene().Instantiate(templates.Build(Platform::Serialization::Json::parse(json), "test.json"));
    }

    // Members are initialised in the order they are declared, and the loader takes the folder's
    // path and the type table, so it has to stay last.
    Testing::TempDirectory folder;
    Platform::ComponentTypes types;
    Platform::TemplateLoader templates{folder.Path(), types};
};

TEST_F(ViewComponentTypesTest, AViewListedInTheSettingsComesWithItsChildrenAndElementsInListOrder) {
    // The factory picks by the key of the template's view, so shop is found although
    // views/Row.json stands before it in the list.
    ViewSettings settings(templates.LoadList("settings/ViewSettings.json", "views"));
    ViewFactory factory(settings);
    View& shop = factory.CreateView("shop");
    GameObject& root = shop.gameObject();

    // Each element is compared with the widget found by path in the created copy, so an element
    // tied to any other object would fail.
    EXPECT_EQ(shop.GetElement<ButtonElement>("close").Button(),
              WidgetAt<Platform::UI::Button>(root, "Close"));
    EXPECT_EQ(shop.GetElement<ToggleElement>("sound").Toggle(),
              WidgetAt<Platform::UI::Toggle>(root, "Sound"));
    EXPECT_EQ(shop.GetElement<ImageElement>("icon").Image(), WidgetAt<Platform::UI::Image>(root, "Icon"));
    EXPECT_EQ(shop.GetElement<TextElement>("label").Text(), WidgetAt<Platform::UI::Text>(root, "First"))
        << "the first of two labels with one key";
    // The header is a child view with elements of its own. Its title's path starts at the Header
    // object, hence Title in the data but Header/Title from the shop's root.
    ASSERT_NE(shop["header"], nullptr);
    EXPECT_EQ(shop.GetElement<TextElement>("title", "header").Text(),
              WidgetAt<Platform::UI::Text>(root, "Header/Title"));

    // The list's content path names the plain object Rows, and the copied row has to become its
    // direct child.
    View& row = shop.GetElement<ListElement>("rows").CreateInstance();
    EXPECT_EQ(row.Key(), "row");
    EXPECT_EQ(&row.transform().parent()->gameObject(), Platform::FindObject(root, "Rows"));
}

TEST_F(ViewComponentTypesTest, BrokenViewDataIsAClearErrorNamingTheField) {
    // The field is text that the error message must contain. A path of one dot leads to the object
    // itself, which in these cases carries only a View. The misspelt case therefore also lacks a
    // Text widget at its text path, and still the message has to name txt.
    const struct {
        const char* name;
        std::string json;
        const char* field;
    } cases[] = {
        {"an unknown element type",
         R"({"components": [{"type": "View", "elements": [{"type": "SliderElement", "key": "a"}]}]})",
         "type"},
        {"an element without its widget's path",
         R"({"components": [{"type": "View", "elements": [{"type": "ButtonElement", "key": "a"}]}]})",
         "button"},
        {"a path to an object without the widget",
         R"({"components": [{"type": "View", "elements": [{"type": "ToggleElement", "toggle": "."}]}]})",
         "toggle"},
        {"a path that leads nowhere",
         R"({"components": [{"type": "View", "elements": [{"type": "ImageElement", "image": "Gone"}]}]})",
         "image"},
        {"a misspelt element field",
         R"({"components": [{"type": "View", "elements": [{"type": "TextElement", "text": ".", "txt": "."}]}]})",
         "txt"},
        {"a list without its content",
         R"({"components": [{"type": "View", "elements": [
             {"type": "ListElement", "template": "views/Row.json"}]}]})",
         "content"},
        {"elements that are not a list", R"({"components": [{"type": "View", "elements": {}}]})", "elements"},
        {"a child path to an object without a view",
         R"({"components": [{"type": "View", "children": ["Plain"]}], "children": [{"name": "Plain"}]})",
         "children"},
    };
    for (const auto& example : cases) {
        SCOPED_TRACE(example.name);
        try {
            Instantiate(example.json);
            // Reached only when the data was accepted. An exception of another type is not caught
            // below and fails the test too, ending the loop.
            ADD_FAILURE() << "no error";
        } catch (const Platform::ComponentDataError& error) {
            EXPECT_NE(std::string(error.what()).find(example.field), std::string::npos) << error.what();
        }
    }
}

TEST_F(ViewComponentTypesTest, TheWindowsContainersUICameraIsNamedByAPathFromTheScene) {
    // The camera has to be in the scene first, because the container's path is looked up from the
    // scene when the container is made.
    GameObject& camera = Instantiate(R"({"name": "Main Camera", "components": [{"type": "Camera"}]})");
    GameObject& windows = Instantiate(
        R"({"name": "Windows", "components": [{"type": "WindowsContainer", "uiCamera": "/Main Camera"}]})");
    const auto& container = *windows.GetComponent<Modules::UI::Windows::WindowsContainer>();
    // The cast turns the Camera into the interface the container refers to, so pointers of one
    // type are compared; a base part's address can differ from that of the whole object.
    EXPECT_EQ(container.UICamera().Get(),
              static_cast<Platform::UI::ICanvasCamera*>(camera.GetComponent<Platform::Camera>()));

    // Leaving uiCamera out is allowed and gives an empty reference, unlike a path that is given
    // but does not fit.
    GameObject& plain = Instantiate(R"({"name": "Windows", "components": [{"type": "WindowsContainer"}]})");
    EXPECT_EQ(plain.GetComponent<Modules::UI::Windows::WindowsContainer>()->UICamera().Get(), nullptr);

    // Objects named Windows are in the scene by now, so the path does lead somewhere and the error
    // comes from the missing camera there.
    EXPECT_THROW(
        Instantiate(R"({"name": "W", "components": [{"type": "WindowsContainer", "uiCamera": "/Windows"}]})"),
        Platform::ComponentDataError)
        << "an object without a camera";
}

}  // namespace
