/*
 * Builds the wheel's window and its two kinds of view from JSON component data.
 * RegisterComponentTypes files one reader per tag; a reader adds its component to the object,
 * checks the values and links other objects through the component's setters. The window's list of
 * slot views is linked in a later step, once the scene is built. Bad data is reported through the
 * fields object, or by a ComponentDataError in that later step, when the fields object is no
 * longer at hand.
 */
#include "game/features/roulette/windows/RouletteComponentTypes.h"

#include <cmath>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "framework/core/common/Range.h"
#include "game/features/roulette/view/CurrencyRouletteView.h"
#include "game/features/roulette/view/RouletteItemView.h"
#include "game/features/roulette/windows/RouletteWindow.h"
#include "platform/assets/ComponentDataError.h"
#include "platform/assets/ComponentFields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectPath.h"
#include "platform/engine/Scene.h"
#include "platform/serialization/Json.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"

namespace Roulette::Windows {
namespace {

using Platform::ComponentDataError;
using Platform::ComponentFields;
using Platform::GameObject;
using Platform::Serialization::Json;

// How far the slots' angles may miss a full turn, in degrees.
constexpr float FULL_TURN_SLACK = 0.01f;

// Wraps a reader so that each type treats its data alike. RejectUnknown has to come after the
// reader, which by then has asked for the members it knows; a new member must therefore be read
// there, or data that uses it is refused.
template <class Read>
void Add(Platform::ComponentTypes& types, std::string tag, Read read) {
    types.Register(tag, [tag, read = std::move(read)](GameObject& object, const Json& data) {
        ComponentFields fields(object, data, tag);
        read(fields);
        fields.RejectUnknown();
    });
}

// The member `name` as a list of paths; an empty list when it is missing.
std::vector<std::string> ReadPaths(ComponentFields& fields, std::string_view name) {
    const Json* member = fields.Member(name);
    std::vector<std::string> paths;
    if (member == nullptr || member->is_null()) {
        return paths;
    }
    if (member->is_array()) {
        for (const Json& path : *member) {
            // Stopping at the first entry that is not a string leaves the list shorter than the
            // JSON array, which the size check below reports: an array of a string, a number and a
            // string gives 1 path against 3 entries.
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

void ReadRouletteWindow(ComponentFields& fields, const LoadTemplate& loadTemplate) {
    auto& window = fields.object().AddComponent<RouletteWindow>();
    fields.LinkComponent<Platform::UI::Canvas>(
        "canvas", window, "Canvas", [](RouletteWindow& w, Platform::UI::Canvas& c) { w.SetCanvas(c); });
    // The numeric members are optional: a missing one leaves the value the window component
    // already has.
    if (auto duration = fields.Float("duration")) {
        // Written as a negated comparison so that NaN, for which every ordering test is false, is
        // refused along with zero and negative values.
        if (!(*duration > 0.0f)) {
            fields.Fail("duration", "must be above 0 seconds");
        }
        window.SetDuration(*duration);
    }
    if (auto count = fields.Int("turnoversCount")) {
        if (*count < 1) {
            fields.Fail("turnoversCount", "must be at least 1");
        }
        window.SetTurnoversCount(*count);
    }
    if (auto offset = fields.Float("yOffset")) {
        window.SetYOffset(*offset);
    }
    if (auto degrees = fields.Float("elementAngle")) {
        window.SetElementAngle(*degrees);
    }
    if (auto degrees = fields.Float("angle")) {
        window.SetAngle(*degrees);
    }
    if (auto path = fields.String("currencyRouletteViewTemplate")) {
        try {
            // The loader's own error is caught and reported again under the member's name, so the
            // message tells which setting holds the bad path.
            window.SetCurrencyRouletteViewTemplate(loadTemplate(*path));
        } catch (const std::exception& error) {
            fields.Fail("currencyRouletteViewTemplate", error.what());
        }
    }
    fields.LinkComponent<Platform::UI::Button>(
        "spinButton", window, "Button",
        [](RouletteWindow& w, Platform::UI::Button& b) { w.SetSpinButton(b); });
    fields.LinkComponent<Platform::UI::RectTransform>(
        "rouletteTransform", window, "RectTransform",
        [](RouletteWindow& w, Platform::UI::RectTransform& r) { w.SetRouletteTransform(r); });
    fields.LinkComponent<Platform::UI::RectTransform>(
        "rouletteBackground", window, "RectTransform",
        [](RouletteWindow& w, Platform::UI::RectTransform& r) { w.SetRouletteBackground(r); });
    fields.LinkObject("currencyContainerTransform", window, [](RouletteWindow& w, GameObject& o) {
        w.SetCurrencyContainerTransform(o.transform());
    });
    fields.LinkComponent<Platform::UI::Image>(
        "adsImage", window, "Image", [](RouletteWindow& w, Platform::UI::Image& i) { w.SetAdsImage(i); });

    std::vector<std::string> paths = ReadPaths(fields, "views");
    // The slots must go round the wheel once, or the won slot would not end at the top.
    const float turn = window.Angle() * static_cast<float>(paths.size());
    // Needs the angle read above, or the window's own default when the data has none. Eight slots
    // 45 degrees apart make 360 and pass; seven at 51.428 make 359.996, which is within the slack,
    // while seven at 51.4 make 359.8 and fail. An empty list skips the check.
    if (!paths.empty() && std::abs(turn - RouletteWindow::FULL_CIRCLE_DERGEES) > FULL_TURN_SLACK) {
        fields.Fail("views", std::to_string(paths.size()) + " slots " + std::to_string(window.Angle()) +
                                 " degrees apart do not make a full turn");
    }
    GameObject& object = fields.object();
    // The slots' objects and their views may not exist yet while the window's data is read, so the
    // paths are resolved after the build. The step holds handles and its own copy of the paths,
    // because the fields object is gone by then and the window may be too; in that case nothing is
    // linked.
    object.scene().AfterBuild(
        [from = object.GetHandle(), handle = window.GetHandle<RouletteWindow>(), paths = std::move(paths)] {
            GameObject* origin = from.Get();
            RouletteWindow* linking = handle.Get();
            if (origin == nullptr || linking == nullptr) {
                return;
            }
            std::vector<View::RouletteItemView*> views;
            for (const std::string& path : paths) {
                GameObject* target = Platform::FindObject(*origin, path);
                auto* view = target != nullptr ? target->GetComponent<View::RouletteItemView>() : nullptr;
                // A path that finds no object and an object without the slot view end in the same
                // error, so a partly filled list never reaches the window.
                if (view == nullptr) {
                    throw ComponentDataError("\"views\" of \"" + Platform::ObjectPathOf(*origin) +
                                             "\": path \"" + path + "\" leads to no RouletteItemView");
                }
                views.push_back(view);
            }
            // The views are passed on in the order of the paths, so reordering the data reorders
            // the slots.
            linking->SetViews(views);
        });
}

void ReadRouletteItemView(ComponentFields& fields) {
    auto& view = fields.object().AddComponent<View::RouletteItemView>();
    fields.LinkComponent<Platform::UI::Image>(
        "currencyImage", view, "Image",
        [](View::RouletteItemView& v, Platform::UI::Image& i) { v.SetCurrencyImage(i); });
    fields.LinkComponent<Platform::UI::RichText>(
        "text", view, "RichText",
        [](View::RouletteItemView& v, Platform::UI::RichText& l) { v.SetTextLabel(l); });
}

void ReadCurrencyRouletteView(ComponentFields& fields) {
    auto& view = fields.object().AddComponent<View::CurrencyRouletteView>();
    if (const Json* member = fields.Member("scaleAnimationDelay")) {
        Modules::Common::Range delay;
        try {
            // Parsed into a local first, so the view receives the range only after the whole of it
            // was read; a parse error is reported with the expected form.
            from_json(*member, delay);
        } catch (const std::exception& error) {
            fields.Fail("scaleAnimationDelay",
                        std::string("must be a range {\"min\", \"max\"}: ") + error.what());
        }
        view.SetScaleAnimationDelay(delay);
    }
    fields.LinkComponent<Platform::UI::Image>(
        "currencyImage", view, "Image",
        [](View::CurrencyRouletteView& v, Platform::UI::Image& i) { v.SetCurrencyImage(i); });
    fields.LinkComponent<Platform::UI::RichText>(
        "currencyText", view, "RichText",
        [](View::CurrencyRouletteView& v, Platform::UI::RichText& l) { v.SetCurrencyTextLabel(l); });
}

}  // namespace

void RegisterComponentTypes(Platform::ComponentTypes& types, LoadTemplate loadTemplate) {
    // The loader is moved into the registered reader, which keeps it for as long as the
    // registration lasts, since windows are read long after this call returns. The other two
    // readers load no templates and are registered as plain functions.
    Add(types, "RouletteWindow", [loadTemplate = std::move(loadTemplate)](ComponentFields& fields) {
        ReadRouletteWindow(fields, loadTemplate);
    });
    Add(types, "RouletteItemView", ReadRouletteItemView);
    Add(types, "CurrencyRouletteView", ReadCurrencyRouletteView);
}

}  // namespace Roulette::Windows
