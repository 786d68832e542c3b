/*
 * Teaches the component registry to build the store's window, cards and reward lines from JSON
 * entries. Each reader adds its component to the object first, then reads the plain values and
 * links the scene parts through the component's setters. Add wraps every reader with the same
 * check for unknown fields. The two readers that need templates share one loader.
 */
#include "game/features/store/windows/StoreComponentTypes.h"

#include <string>
#include <utility>

#include "game/features/store/view/StoreContentView.h"
#include "game/features/store/view/StoreItemView.h"
#include "game/features/store/windows/StoreWindow.h"
#include "platform/assets/ComponentFields.h"
#include "platform/engine/GameObject.h"
#include "platform/serialization/Json.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RichText.h"

namespace Store::Windows {
namespace {

using Platform::ComponentFields;
using Platform::GameObject;
using Platform::Serialization::Json;

// Registers `tag` with a reader that gets the entry's fields, then refuses the
// fields it did not ask for.
template <class Read>
void Add(Platform::ComponentTypes& types, std::string tag, Read read) {
    // The registered function is kept and called later, once this call has returned, so it holds
    // its own copies of the tag and the reader.
    types.Register(tag, [tag, read = std::move(read)](GameObject& object, const Json& data) {
        ComponentFields fields(object, data, tag);
        read(fields);
        // Has to follow the read: what counts as known is what the reader asked for, so calling it
        // earlier would refuse valid fields.
        fields.RejectUnknown();
    });
}

// The template at the asset path in member `name`; null when the member is missing.
std::shared_ptr<const Platform::ObjectTemplate> ReadTemplate(ComponentFields& fields, std::string_view name,
                                                             const LoadTemplate& loadTemplate) {
    const std::optional<std::string> path = fields.String(name);
    if (!path) {
        return nullptr;
    }
    // Tested after the path, so entries that name no template work without a loader. Calling an
    // empty std::function would throw std::bad_function_call, which says nothing about the field
    // at fault.
    if (!loadTemplate) {
        fields.Fail(name, "cannot be loaded: no template loader is set up");
    }
    return loadTemplate(*path);
}

void ReadStoreWindow(ComponentFields& fields, const LoadTemplate& loadTemplate) {
    auto& window = fields.object().AddComponent<StoreWindow>();
    // The setter receives the window and the canvas as arguments and captures nothing, so it does
    // not depend on this function's locals. The other links follow the same pattern.
    fields.LinkComponent<Platform::UI::Canvas>(
        "canvas", window, "Canvas", [](StoreWindow& w, Platform::UI::Canvas& c) { w.SetCanvas(c); });
    // A missing member leaves the window's own column count in place. A given one is checked
    // before it is set: 1 passes, while 0 and -1 are reported with their value.
    if (const std::optional<int> countInRow = fields.Int("countInRow")) {
        if (*countInRow < 1) {
            fields.Fail("countInRow",
                        "must be at least 1 (the number of columns), not " + std::to_string(*countInRow));
        }
        window.SetCountInRow(*countInRow);
    }
    window.SetStoreItemViewTemplate(ReadTemplate(fields, "storeItemViewTemplate", loadTemplate));
    window.SetVerticalContainerTemplate(ReadTemplate(fields, "verticalContainerTemplate", loadTemplate));
    fields.LinkObject("storeItemViewsContainer", window,
                      [](StoreWindow& w, GameObject& container) { w.SetStoreItemViewsContainer(container); });
}

void ReadStoreItemView(ComponentFields& fields, const LoadTemplate& loadTemplate) {
    using View::StoreItemView;
    auto& card = fields.object().AddComponent<StoreItemView>();
    // The template for the card's reward lines; without it the card makes no lines, though its
    // texts and button still work.
    card.SetStoreContentViewTemplate(ReadTemplate(fields, "storeContentViewTemplate", loadTemplate));
    fields.LinkObject("contentLayout", card,
                      [](StoreItemView& c, GameObject& layout) { c.SetContentLayout(layout); });
    fields.LinkComponent<Platform::UI::RichText>(
        "costText", card, "RichText",
        [](StoreItemView& c, Platform::UI::RichText& l) { c.SetCostTextLabel(l); });
    fields.LinkComponent<Platform::UI::RichText>(
        "descriptionText", card, "RichText",
        [](StoreItemView& c, Platform::UI::RichText& l) { c.SetDescriptionTextLabel(l); });
    // StoreItemView::OnCreated connects to this button, so the link has to be in place before that
    // runs.
    fields.LinkComponent<Platform::UI::Button>(
        "purchaseButton", card, "Button",
        [](StoreItemView& c, Platform::UI::Button& b) { c.SetPurchaseButton(b); });
    fields.LinkComponent<Platform::UI::Image>(
        "adsImage", card, "Image", [](StoreItemView& c, Platform::UI::Image& i) { c.SetAdsImage(i); });
}

// Takes no loader, because a reward line is a leaf that creates no further objects; this also lets
// it be registered directly, without a lambda.
void ReadStoreContentView(ComponentFields& fields) {
    using View::StoreContentView;
    auto& line = fields.object().AddComponent<StoreContentView>();
    fields.LinkComponent<Platform::UI::Image>(
        "iconImage", line, "Image",
        [](StoreContentView& l, Platform::UI::Image& i) { l.SetIconImageComponent(i); });
    fields.LinkComponent<Platform::UI::RichText>(
        "amountText", line, "RichText",
        [](StoreContentView& l, Platform::UI::RichText& t) { l.SetAmountTextLabel(t); });
}

}  // namespace

void RegisterComponentTypes(Platform::ComponentTypes& types, LoadTemplate loadTemplate) {
    // Shared ownership keeps the loader alive for as long as either lambda exists, and copying a
    // lambda copies a pointer, not the loader.
    auto loader = std::make_shared<const LoadTemplate>(std::move(loadTemplate));
    Add(types, "StoreWindow", [loader](ComponentFields& fields) { ReadStoreWindow(fields, *loader); });
    Add(types, "StoreItemView", [loader](ComponentFields& fields) { ReadStoreItemView(fields, *loader); });
    Add(types, "StoreContentView", ReadStoreContentView);
}

}  // namespace Store::Windows
