/*
 * Teaches the template loader to build the home window and its two kinds of panel from JSON. Each
 * registered reader adds its component to the object being built, reads its fields and links it to
 * other components by path. Links to lists of panels are resolved only after the whole template is
 * built, because a path may lead to an object that does not exist yet. Bad data is reported with
 * the field at fault: a wrong shape while the entry is read, a dead path in the later step.
 */
#include "game/features/mining/windows/MiningComponentTypes.h"

#include <exception>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/core/common/Key.h"
#include "game/features/mining/view/CurrencyPanel.h"
#include "game/features/mining/view/ResourcePanel.h"
#include "game/features/mining/windows/MiningWindow.h"
#include "platform/assets/ComponentDataError.h"
#include "platform/assets/ComponentFields.h"
#include "platform/assets/ComponentTypes.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectPath.h"
#include "platform/engine/Scene.h"
#include "platform/serialization/Json.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextField.h"

namespace Mining::Windows {
namespace {

using Platform::ComponentDataError;
using Platform::ComponentFields;
using Platform::GameObject;
using Platform::Serialization::Json;

// Registers `tag` with a reader that gets the entry's fields, then refuses the
// fields it did not ask for.
template <class Read>
void Add(Platform::ComponentTypes& types, std::string tag, Read read) {
    // The lambda keeps its own copies of the tag and the reader, because it runs long after Add
    // has returned.
    types.Register(tag, [tag, read = std::move(read)](GameObject& object, const Json& data) {
        // Lives only for this one call, so work that a reader defers must not capture it.
        ComponentFields fields(object, data, tag);
        read(fields);
        // Has to come after the reader: fields count as known by having been asked for, so an
        // earlier check would refuse valid ones.
        fields.RejectUnknown();
    });
}

// The member `name` as a key {"id", "value"}; nothing when it is missing.
std::optional<Modules::Common::Key> ReadKey(ComponentFields& fields, std::string_view name) {
    const Json* member = fields.Member(name);
    if (member == nullptr) {
        return std::nullopt;
    }
    Modules::Common::Key key;
    try {
        from_json(*member, key);
    } catch (const std::exception& error) {
        // Adds the field's name and the expected shape to the parser's message, which alone would
        // not tell which entry is wrong.
        fields.Fail(name, std::string("must be a key {\"id\", \"value\"}: ") + error.what());
    }
    return key;
}

// Reads the member `name` as a list of paths from the component's object and,
// once the whole template is built, gives `apply` the T on each object they
// lead to, in list order. A path that matches no object, or one without a T, is
// an error then. A missing member links nothing.
template <class T, class Owner, class Apply>
void LinkComponents(ComponentFields& fields, std::string_view name, Owner& owner, std::string_view targetType,
                    Apply apply) {
    const Json* member = fields.Member(name);
    // An explicit null is treated like a missing member. An empty list is not: it goes on, and
    // apply later receives an empty vector.
    if (member == nullptr || member->is_null()) {
        return;
    }
    std::vector<std::string> paths;
    if (member->is_array()) {
        for (const Json& path : *member) {
            if (!path.is_string()) {
                break;
            }
            paths.push_back(path.get<std::string>());
        }
    }
    // The loop stops at the first entry that is not a string, so a shorter result reveals a bad
    // list: for ["A", 5, "B"] it holds 1 path against 3 entries, and the field is refused.
    if (!member->is_array() || paths.size() != member->size()) {
        fields.Fail(name, "must be a list of paths to objects of the template");
    }
    GameObject& object = fields.object();
    // Runs later, so it captures handles instead of references, which could dangle by then, and
    // turns the string views into strings of its own.
    object.scene().AfterBuild([from = object.GetHandle(), handle = owner.template GetHandle<Owner>(),
                               paths = std::move(paths), apply = std::move(apply), field = std::string(name),
                               targetType = std::string(targetType)] {
        GameObject* origin = from.Get();
        Owner* linking = handle.Get();
        // If the object or its component was destroyed in the meantime, there is nothing left to
        // link and the paths are not checked.
        if (origin == nullptr || linking == nullptr) {
            return;
        }
        // Filled completely before apply is called, so a bad path throws without leaving the owner
        // a partial list. A path listed twice gives the same component twice.
        std::vector<T*> found;
        for (const std::string& path : paths) {
            GameObject* target = Platform::FindObject(*origin, path);
            T* component = target != nullptr ? target->GetComponent<T>() : nullptr;
            if (component == nullptr) {
                throw ComponentDataError("\"" + field + "\" of \"" + Platform::ObjectPathOf(*origin) +
                                         "\": path \"" + path + "\" leads to no " + targetType);
            }
            found.push_back(component);
        }
        apply(*linking, found);
    });
}

void ReadMiningWindow(ComponentFields& fields) {
    // Added before any field is read, because the links below need an existing component as their
    // owner.
    auto& window = fields.object().AddComponent<MiningWindow>();
    fields.LinkComponent<Platform::UI::Canvas>(
        "canvas", window, "Canvas", [](MiningWindow& w, Platform::UI::Canvas& c) { w.SetCanvas(c); });
    fields.LinkComponent<Platform::UI::Slider>(
        "levelProgressBar", window, "Slider",
        [](MiningWindow& w, Platform::UI::Slider& s) { w.SetLevelProgressBar(s); });
    fields.LinkComponent<Platform::UI::RichText>(
        "levelText", window, "RichText",
        [](MiningWindow& w, Platform::UI::RichText& l) { w.SetLevelTextLabel(l); });
    // Uses the list version defined above, whereas the single links go through the member function
    // of ComponentFields.
    LinkComponents<View::CurrencyPanel>(
        fields, "currencyPanels", window, "CurrencyPanel",
        [](MiningWindow& w, const std::vector<View::CurrencyPanel*>& p) { w.SetCurrencyPanels(p); });
    LinkComponents<View::ResourcePanel>(
        fields, "resourcePanels", window, "ResourcePanel",
        [](MiningWindow& w, const std::vector<View::ResourcePanel*>& p) { w.SetResourcePanels(p); });
    fields.LinkComponent<Platform::UI::TextField>(
        "nicknameFieldSubmit", window, "TextField",
        [](MiningWindow& w, Platform::UI::TextField& f) { w.BindNicknameField(f); });
}

void ReadCurrencyPanel(ComponentFields& fields) {
    auto& panel = fields.object().AddComponent<View::CurrencyPanel>();
    // Without a "Key" member the panel keeps its default-constructed key; a malformed one is
    // reported by ReadKey.
    if (auto key = ReadKey(fields, "Key")) {
        panel.SetKey(*key);
    }
    fields.LinkComponent<Platform::UI::RichText>(
        "currencyText", panel, "RichText",
        [](View::CurrencyPanel& p, Platform::UI::RichText& l) { p.SetCurrencyTextLabel(l); });
}

void ReadResourcePanel(ComponentFields& fields) {
    auto& panel = fields.object().AddComponent<View::ResourcePanel>();
    if (auto key = ReadKey(fields, "Key")) {
        panel.SetKey(*key);
    }
    fields.LinkComponent<Platform::UI::RichText>(
        "resourceText", panel, "RichText",
        [](View::ResourcePanel& p, Platform::UI::RichText& l) { p.SetResourceTextLabel(l); });
    // Label and image are linked separately, each by its own field.
    fields.LinkComponent<Platform::UI::Image>(
        "fillImage", panel, "Image",
        [](View::ResourcePanel& p, Platform::UI::Image& i) { p.SetFillImageComponent(i); });
}

}  // namespace

void RegisterComponentTypes(Platform::ComponentTypes& types) {
    // These tags are the names that template data uses to pick a reader, so renaming one means
    // changing the templates that use it as well.
    Add(types, "MiningWindow", ReadMiningWindow);
    Add(types, "CurrencyPanel", ReadCurrencyPanel);
    Add(types, "ResourcePanel", ReadResourcePanel);
}

}  // namespace Mining::Windows
