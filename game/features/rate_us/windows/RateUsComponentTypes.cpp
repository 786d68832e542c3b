/*
 * Turns a template entry into a configured RateUsWindow. Plain values are set at once, while paths
 * to other objects are resolved after the whole template is built. The two star lists are matched
 * by position, so their lengths are compared while reading, and Resolve keeps their order. Data
 * that does not fit is reported as an error naming the field.
 */
#include "game/features/rate_us/windows/RateUsComponentTypes.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/features/rate_us/windows/RateUsWindow.h"
#include "platform/assets/ComponentDataError.h"
#include "platform/assets/ComponentFields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectPath.h"
#include "platform/engine/Scene.h"
#include "platform/serialization/Json.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

namespace RateUs::Windows {
namespace {

using Platform::ComponentDataError;
using Platform::ComponentFields;
using Platform::GameObject;
using Platform::Serialization::Json;

constexpr std::string_view TAG = "RateUsWindow";

// The member `name` as a list of paths; empty when it is missing.
std::vector<std::string> ReadPaths(ComponentFields& fields, std::string_view name) {
    std::vector<std::string> paths;
    const Json* member = fields.Member(name);
    // An explicit null counts the same as a missing member: both give an empty list, not an error.
    if (member == nullptr || member->is_null()) {
        return paths;
    }
    if (member->is_array()) {
        for (const Json& path : *member) {
            // Stopping at the first entry that is not a string leaves fewer paths than entries,
            // which the size check below detects: for ["a", 3, "b"] one path is read against three
            // entries.
            if (!path.is_string()) {
                break;
            }
            paths.push_back(path.get<std::string>());
        }
    }
    if (!member->is_array() || paths.size() != member->size()) {
        fields.Fail(name, "must be a list of paths to objects of the template");
    }
    return paths;
}

// The T on each object `paths` lead to from `origin`, in order.
template <class T>
std::vector<T*> Resolve(GameObject& origin, const std::vector<std::string>& paths, std::string_view field,
                        std::string_view targetType) {
    std::vector<T*> found;
    for (const std::string& path : paths) {
        GameObject* target = Platform::FindObject(origin, path);
        T* component = target != nullptr ? target->GetComponent<T>() : nullptr;
        // One bad path fails the whole list. Skipping it would shift the later entries and pair
        // stars with the wrong buttons.
        if (component == nullptr) {
            throw ComponentDataError("\"" + std::string(field) + "\" of \"" + Platform::ObjectPathOf(origin) +
                                     "\": path \"" + path + "\" leads to no " + std::string(targetType));
        }
        found.push_back(component);
    }
    return found;
}

void ReadRateUsWindow(GameObject& object, const Json& data) {
    ComponentFields fields(object, data, TAG);
    auto& window = object.AddComponent<RateUsWindow>();
    fields.LinkComponent<Platform::UI::Canvas>(
        "canvas", window, "Canvas", [](RateUsWindow& w, Platform::UI::Canvas& c) { w.SetCanvas(c); });
    // Optional: without the field the window keeps the sprite name it already has.
    if (auto sprite = fields.String("activeStarSprite")) {
        window.SetActiveStarSprite(*sprite);
    }
    if (auto sprite = fields.String("inactiveStarSprite")) {
        window.SetInactiveStarSprite(*sprite);
    }
    std::vector<std::string> images = ReadPaths(fields, "starImages");
    std::vector<std::string> buttons = ReadPaths(fields, "starButtons");
    // Has to come before the callback below, which moves both lists away. Five images with four
    // buttons are refused here, before any path is resolved.
    if (images.size() != buttons.size()) {
        fields.Fail("starButtons", "must name one button per star image (" + std::to_string(images.size()) +
                                       " images, " + std::to_string(buttons.size()) + " buttons)");
    }
    // Deferred because a path may lead to an object that is not built yet. The callback holds
    // handles instead of references, as the object or its window may be gone by the time it runs;
    // it then links nothing.
    object.scene().AfterBuild([from = object.GetHandle(), handle = window.GetHandle<RateUsWindow>(),
                               images = std::move(images), buttons = std::move(buttons)] {
        GameObject* origin = from.Get();
        RateUsWindow* linking = handle.Get();
        if (origin == nullptr || linking == nullptr) {
            return;
        }
        linking->SetStarImages(Resolve<Platform::UI::Image>(*origin, images, "starImages", "Image"));
        linking->SetStarButtons(Resolve<Platform::UI::Button>(*origin, buttons, "starButtons", "Button"));
    });
    fields.LinkComponent<Platform::UI::Button>(
        "rateButton", window, "Button", [](RateUsWindow& w, Platform::UI::Button& b) { w.SetRateButton(b); });
    fields.LinkComponent<Platform::UI::Button>(
        "laterButtonClicked", window, "Button",
        [](RateUsWindow& w, Platform::UI::Button& b) { w.SetLaterButton(b); });
    // Must stay after every read above, since a field counts as known only once it has been asked
    // for.
    fields.RejectUnknown();
}

}  // namespace

void RegisterComponentTypes(Platform::ComponentTypes& types) {
    types.Register(std::string(TAG), ReadRateUsWindow);
}

}  // namespace RateUs::Windows
