/*
 * Turns the JSON data of a "View" component into a View with its elements and child views. The
 * registered handler adds the View first, then reads the data and queues whatever needs other
 * objects: ReadElement queues one link per entry, and child views are attached in an AfterBuild
 * callback. Malformed data goes to ComponentFields::Fail, and the code after such a call relies on
 * it not returning.
 */
#include "framework/ui/views/ViewComponentTypes.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/ui/views/ButtonElement.h"
#include "framework/ui/views/ImageElement.h"
#include "framework/ui/views/ListElement.h"
#include "framework/ui/views/TextElement.h"
#include "framework/ui/views/ToggleElement.h"
#include "framework/ui/views/View.h"
#include "platform/assets/ComponentDataError.h"
#include "platform/assets/ComponentFields.h"
#include "platform/assets/ComponentTypes.h"
#include "platform/engine/ObjectPath.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace Modules::UI::Views {

namespace {

using Platform::ComponentDataError;
using Platform::ComponentFields;
using Platform::GameObject;
using Platform::Serialization::Json;

// The element kinds a view's list may hold, by type tag.
constexpr std::array ElementTags{"ButtonElement", "ToggleElement", "ImageElement", "TextElement",
                                 "ListElement"};

// Requires member `name` of an element entry to be present (a link left out would leave the
// element without its widget).
void Require(ComponentFields& fields, std::string_view name) {
    const Json* member = fields.Member(name);
    // An explicit JSON null counts as left out, so "button": null is refused just like an entry
    // without "button".
    if (member == nullptr || member->is_null()) {
        fields.Fail(name, "is required");
    }
}

// Adds a widget element once its path is resolved; the links of a view run in the order they
// were queued, so the elements keep the order of the list.
template <class Widget, class ElementKind>
void LinkWidget(ComponentFields& fields, View& view, std::string_view member, std::string_view widgetName,
                std::string key) {
    Require(fields, member);
    // The element is made when the link runs, not here, so the callback owns its key instead of
    // referring to the caller's string.
    fields.LinkComponent<Widget>(member, view, widgetName,
                                 [key = std::move(key)](View& linking, Widget& widget) {
                                     linking.AddElement(std::make_unique<ElementKind>(key, widget));
                                 });
}

// Checks one entry and queues the link that will add its element. The index serves only the error
// label: a third entry of type "ImageElement" is reported as "View elements[2] ImageElement".
void ReadElement(GameObject& object, View& view, const Json& entry, std::size_t index,
                 const LoadTemplate& loadTemplate) {
    const std::string where = "View elements[" + std::to_string(index) + "]";
    if (!entry.is_object()) {
        ComponentFields fields(object, entry, where);
        fields.Fail("elements", "entries must be objects with a \"type\"");
    }
    const auto tag = entry.find("type");
    // A missing "type" and one that is not text both become an empty string, which matches no tag,
    // so the check below refuses both.
    std::string type = tag != entry.end() && tag->is_string() ? tag->get<std::string>() : std::string();
    ComponentFields fields(object, entry, where + (type.empty() ? "" : " " + type));
    // Passing this check is what lets the last branch below assume "ListElement"; a tag added to
    // ElementTags without its own branch would be read as a list.
    if (std::ranges::find(ElementTags, type) == ElementTags.end()) {
        fields.Fail("type",
                    "must be one of ButtonElement, ToggleElement, ImageElement, TextElement, ListElement");
    }
    std::string key = fields.String("key").value_or("");
    if (type == "ButtonElement") {
        LinkWidget<Platform::UI::Button, ButtonElement>(fields, view, "button", "Button", std::move(key));
    } else if (type == "ToggleElement") {
        LinkWidget<Platform::UI::Toggle, ToggleElement>(fields, view, "toggle", "Toggle", std::move(key));
    } else if (type == "ImageElement") {
        LinkWidget<Platform::UI::Image, ImageElement>(fields, view, "image", "Image", std::move(key));
    } else if (type == "TextElement") {
        LinkWidget<Platform::UI::Text, TextElement>(fields, view, "text", "Text", std::move(key));
    } else {
        // Must come before the dereference of the optional path below, which is empty when the
        // member is absent.
        Require(fields, "template");
        const std::optional<std::string> path = fields.String("template");
        // The template is loaded while the entry is read, but used only when the content link
        // runs; the shared pointer captured by the callback keeps it alive until then.
        std::shared_ptr<const Platform::ObjectTemplate> copied = loadTemplate(*path);
        Require(fields, "content");
        fields.LinkObject(
            "content", view,
            [key = std::move(key), copied = std::move(copied)](View& linking, GameObject& content) {
                linking.AddElement(std::make_unique<ListElement>(key, *copied, content));
            });
    }
    // Comes after the branches because the members that belong to an entry depend on its type:
    // "toggle" fits a ToggleElement but not a ButtonElement.
    fields.RejectUnknown();
}

}  // namespace

void RegisterViewComponentTypes(Platform::ComponentTypes& types, LoadTemplate loadTemplate) {
    types.Register("View", [loadTemplate = std::move(loadTemplate)](GameObject& object, const Json& data) {
        ComponentFields fields(object, data, "View");
        // The View has to exist before the elements are read, since their links are queued against
        // it. A missing key becomes an empty one.
        auto& view = object.AddComponent<View>(fields.String("key").value_or(""));

        std::vector<std::string> children;
        // Without "children" the list stays empty and no child is attached; an absent "elements"
        // is likewise skipped.
        if (const Json* list = fields.Member("children")) {
            if (!list->is_array()) {
                fields.Fail("children", "must be a list of paths");
            }
            for (const Json& path : *list) {
                if (!path.is_string()) {
                    fields.Fail("children", "must be a list of paths");
                }
                children.push_back(path.get<std::string>());
            }
        }
        if (const Json* list = fields.Member("elements")) {
            if (!list->is_array()) {
                fields.Fail("elements", "must be a list of elements");
            }
            for (std::size_t i = 0; i < list->size(); ++i) {
                ReadElement(object, view, (*list)[i], i, loadTemplate);
            }
        }
        fields.RejectUnknown();

        // The child views, once the whole template (and each child's View) exists.
        object.scene().AfterBuild([handle = view.GetHandle<View>(), children = std::move(children)] {
            // The callback runs later, so it holds a handle instead of a reference: a view
            // destroyed in the meantime reads as null and its children are skipped.
            View* owner = handle.Get();
            if (owner == nullptr) {
                return;
            }
            for (const std::string& path : children) {
                GameObject* target = Platform::FindObject(owner->gameObject(), path);
                View* child = target != nullptr ? target->GetComponent<View>() : nullptr;
                // Covers both a path that finds no object and an object without a View. Children
                // earlier in the list have already been added when this throws.
                if (child == nullptr) {
                    throw ComponentDataError("component \"View\" on \"" +
                                             Platform::ObjectPathOf(owner->gameObject()) +
                                             "\": \"children\" path \"" + path + "\" leads to no View");
                }
                owner->AddChild(*child);
            }
        });
    });
}

}  // namespace Modules::UI::Views
