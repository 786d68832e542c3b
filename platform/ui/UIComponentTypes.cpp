/*
 * Turns template entries into configured widgets, one reader function per tag.
 * RegisterUIComponentTypes passes each reader to Add, which wraps it so that the entry's JSON
 * arrives as a ComponentFields and leftover fields are refused afterwards. A reader adds its
 * component, then calls a setter for each field that is present, so absent ones keep the widget's
 * default. Order matters where one setting limits another: ranges, limits and options go in before
 * the value they govern. Links to other objects are handed over as callbacks, to run once the
 * whole template is built.
 */
#include "platform/ui/UIComponentTypes.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/assets/ComponentFields.h"
#include "platform/assets/ComponentTypes.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextField.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

namespace Platform::UI {

namespace {

using Serialization::Json;

// A number that must lie in [low, high].
std::optional<float> FloatBetween(ComponentFields& fields, std::string_view name, float low, float high) {
    const auto value = fields.Float(name);
    // Both ends are allowed: with 0 and 1 as bounds, 1 passes and 1.5 fails. An absent field is no
    // failure and comes back as an empty optional.
    if (value && (*value < low || *value > high)) {
        fields.Fail(name, "must lie between " + std::to_string(low) + " and " + std::to_string(high));
    }
    return value;
}

// Registers `tag` with a reader that gets the entry's fields, then refuses the
// fields it did not ask for.
template <class Read>
void Add(ComponentTypes& types, std::string tag, Read read) {
    // The tag is copied and the reader moved into the lambda, as it runs later, when the arguments
    // of this call are gone.
    types.Register(tag, [tag, read = std::move(read)](GameObject& object, const Json& data) {
        ComponentFields fields(object, data, tag);
        read(fields);
        // Has to come after the read, since asking for a field is what makes it known. A reader
        // must therefore ask for every field it accepts, on every path that succeeds.
        fields.RejectUnknown();
    });
}

void ReadRectTransform(ComponentFields& fields) {
    RectTransform& rect = RectTransform::Ensure(fields.object());
    // Anchors and pivot first: each setter keeps the anchored position, which is set last.
    if (auto value = fields.Vector2("anchorMin", rect.anchorMin())) {
        rect.SetAnchorMin(*value);
    }
    if (auto value = fields.Vector2("anchorMax", rect.anchorMax())) {
        rect.SetAnchorMax(*value);
    }
    if (auto value = fields.Vector2("pivot", rect.pivot())) {
        rect.SetPivot(*value);
    }
    if (auto value = fields.Vector2("sizeDelta", rect.sizeDelta())) {
        rect.SetSizeDelta(*value);
    }
    // A rectangle from data is placed by its own fields: a missing anchored
    // position is the origin of its anchors, not wherever its Transform sits.
    rect.SetAnchoredPosition(fields.Vector2("anchoredPosition", Vec2{}).value_or(Vec2{}));
}

void ReadCanvas(ComponentFields& fields) {
    auto& canvas = fields.object().AddComponent<Canvas>();
    if (auto mode = fields.Enum<RenderMode>("renderMode")) {
        canvas.SetRenderMode(*mode);
    }
    if (auto order = fields.Int("sortingOrder")) {
        canvas.SetSortingOrder(*order);
    }
    if (auto value = fields.Bool("overrideSorting")) {
        canvas.SetOverrideSorting(*value);
    }
    // All four scaling fields are asked for before the mode is looked at, so one that belongs to
    // the other mode gets its own message below instead of being reported as unknown.
    const CanvasScaleMode mode = fields.Enum<CanvasScaleMode>("scaleMode").value_or(canvas.scaleMode());
    const auto factor = fields.Float("scaleFactor");
    const auto resolution = fields.Vector2("referenceResolution", canvas.referenceResolution());
    const auto match = FloatBetween(fields, "matchWidthOrHeight", 0.0f, 1.0f);
    if (mode == CanvasScaleMode::ConstantPixelSize) {
        // Each mode refuses the other's fields rather than ignoring them. A constant pixel size
        // with "matchWidthOrHeight": 0.5 fails on that field; when both foreign fields are
        // present, referenceResolution is the one named.
        if (resolution || match) {
            fields.Fail(resolution ? "referenceResolution" : "matchWidthOrHeight",
                        "applies only with \"scaleMode\": \"ScaleWithScreenSize\"");
        }
        // Written as "not above 0" so that a NaN is refused along with 0 and negative numbers.
        if (factor && !(*factor > 0.0f)) {
            fields.Fail("scaleFactor", "must be above 0");
        }
        // Called even without a scaleFactor, so that the mode is set; the canvas's current factor
        // is then passed back in.
        canvas.SetConstantPixelSize(factor.value_or(canvas.scaleFactor()));
        return;
    }
    if (factor) {
        fields.Fail("scaleFactor", "applies only with \"scaleMode\": \"ConstantPixelSize\"");
    }
    const Vec2 size = resolution.value_or(canvas.referenceResolution());
    // Checks the size that will be used, whether it came from the data or from the canvas. One bad
    // axis is enough: 1920 by 0 fails.
    if (!(size.x > 0.0f && size.y > 0.0f)) {
        fields.Fail("referenceResolution", "must be above 0 on both axes");
    }
    canvas.SetScaleWithScreenSize(size, match.value_or(canvas.matchWidthOrHeight()));
}

// Shared by the images and labels. It takes a component already added by the caller, so that each
// object gets one graphic and not a second one for the common fields.
void ReadGraphic(ComponentFields& fields, Graphic& graphic) {
    if (auto colour = fields.Colour("color")) {
        graphic.SetColor(*colour);
    }
    if (auto value = fields.Bool("raycastTarget")) {
        graphic.SetRaycastTarget(*value);
    }
}

void ReadImage(ComponentFields& fields) {
    auto& image = fields.object().AddComponent<Image>();
    ReadGraphic(fields, image);
    if (auto sprite = fields.String("sprite")) {
        image.SetSprite(std::move(*sprite));
    }
    if (auto type = fields.Enum<ImageType>("imageType")) {
        image.SetType(*type);
    }
    if (auto amount = FloatBetween(fields, "fillAmount", 0.0f, 1.0f)) {
        image.SetFillAmount(*amount);
    }
    if (auto method = fields.Enum<FillMethod>("fillMethod")) {
        image.SetFillMethod(*method);
    }
    if (auto origin = fields.Int("fillOrigin")) {
        // Checked against the same four origins for every fill method, so the order of fillMethod
        // and fillOrigin in the data makes no difference.
        if (*origin < 0 || *origin > 3) {
            fields.Fail("fillOrigin", "must be 0, 1, 2 or 3");
        }
        image.SetFillOrigin(*origin);
    }
    if (auto clockwise = fields.Bool("fillClockwise")) {
        image.SetFillClockwise(*clockwise);
    }
}

// One reader for Text and RichText. Label must be a Graphic and have the four setters used here; a
// field that only one of them has needs a reader of its own.
template <class Label>
void ReadText(ComponentFields& fields) {
    auto& label = fields.object().AddComponent<Label>();
    ReadGraphic(fields, label);
    if (auto text = fields.String("text")) {
        label.SetText(std::move(*text));
    }
    if (auto size = fields.Float("fontSize")) {
        label.SetFontSize(*size);
    }
    if (auto alignment = fields.Enum<TextAlignment>("alignment")) {
        label.SetAlignment(*alignment);
    }
    if (auto wrap = fields.Bool("wordWrap")) {
        label.SetWordWrap(*wrap);
    }
}

// Takes the base class, so Button, Toggle, Slider, Dropdown and TextField share it. Each of their
// readers must call it, or "interactable" would be refused as unknown on that widget.
void ReadInteractable(ComponentFields& fields, Selectable& widget) {
    if (auto value = fields.Bool("interactable")) {
        widget.SetInteractable(*value);
    }
}

void ReadButton(ComponentFields& fields) {
    ReadInteractable(fields, fields.object().AddComponent<Button>());
}

void ReadToggle(ComponentFields& fields) {
    auto& toggle = fields.object().AddComponent<Toggle>();
    ReadInteractable(fields, toggle);
    if (auto on = fields.Bool("isOn")) {
        // Applied while the toggle has no group from the data yet, as the link below is resolved
        // later. The setter without notification is used because this is an initial state, not a
        // change made by the user.
        toggle.SetIsOnWithoutNotify(*on);
    }
    // The callback captures nothing and is given the toggle back as its first argument, so no
    // reference to a local outlives this function.
    fields.LinkComponent<ToggleGroup>("group", toggle, "ToggleGroup",
                                      [](Toggle& linking, ToggleGroup& group) { linking.SetGroup(&group); });
    // Links to the base class Graphic, which lets an image or a label serve as the mark.
    fields.LinkComponent<Graphic>("checkmark", toggle, "Image or Text",
                                  [](Toggle& linking, Graphic& mark) { linking.SetCheckmark(&mark); });
}

void ReadToggleGroup(ComponentFields& fields) {
    auto& group = fields.object().AddComponent<ToggleGroup>();
    if (auto value = fields.Bool("allowSwitchOff")) {
        group.SetAllowSwitchOff(*value);
    }
}

void ReadSlider(ComponentFields& fields) {
    auto& slider = fields.object().AddComponent<Slider>();
    ReadInteractable(fields, slider);
    // The range first, as the value is kept inside it.
    const auto low = fields.Float("minValue");
    const auto high = fields.Float("maxValue");
    // Compares the ends that will be in force, filling in the slider's own for one left out. If
    // its maximum is 1, a lone "minValue": 5 fails, even though the data has no maxValue. Equal
    // ends are accepted.
    if (high.value_or(slider.maxValue()) < low.value_or(slider.minValue())) {
        fields.Fail("maxValue", "must not be below \"minValue\"");
    }
    if (low) {
        slider.SetMinValue(*low);
    }
    if (high) {
        slider.SetMaxValue(*high);
    }
    // Goes in before the value, like the range, so that the value meets both rules when it is set.
    if (auto value = fields.Bool("wholeNumbers")) {
        slider.SetWholeNumbers(*value);
    }
    if (auto value = fields.Float("value")) {
        slider.SetValueWithoutNotify(*value);
    }
    if (auto direction = fields.Enum<SliderDirection>("direction")) {
        slider.SetDirection(*direction);
    }
    // Links to an object rather than a component, and gets the RectTransform through Ensure, so
    // the template need not list one on the fill.
    fields.LinkObject("fillRect", slider, [](Slider& linking, GameObject& fill) {
        linking.SetFillRect(&RectTransform::Ensure(fill));
    });
}

void ReadLayoutGroup(ComponentFields& fields) {
    auto& layout = fields.object().AddComponent<LayoutGroup>();
    if (auto axis = fields.Enum<LayoutAxis>("axis")) {
        layout.SetAxis(*axis);
    }
    if (auto spacing = fields.Float("spacing")) {
        layout.SetSpacing(*spacing);
    }
    if (const Json* padding = fields.Member("padding")) {
        if (!padding->is_object()) {
            fields.Fail("padding", "must be an object {\"left\", \"right\", \"top\", \"bottom\"}");
        }
        // Starts from the layout's own padding, so {"left": 8} changes the left side and keeps the
        // other three.
        LayoutPadding read = layout.padding();
        // Pairs each key with a pointer into `read`, so writing through `side` fills the matching
        // member. The key also goes into the name used for errors, such as "padding.left".
        for (auto [key, side] : {std::pair{"left", &read.left}, std::pair{"right", &read.right},
                                 std::pair{"top", &read.top}, std::pair{"bottom", &read.bottom}}) {
            if (const auto found = padding->find(key); found != padding->end()) {
                *side = fields.NumberIn(*found, std::string("padding.") + key);
            }
        }
        layout.SetPadding(read);
    }
    if (auto alignment = fields.Enum<ChildAlignment>("childAlignment")) {
        layout.SetChildAlignment(*alignment);
    }
}

void ReadDropdown(ComponentFields& fields) {
    auto& dropdown = fields.object().AddComponent<Dropdown>();
    ReadInteractable(fields, dropdown);
    if (const Json* options = fields.Member("options")) {
        if (!options->is_array()) {
            fields.Fail("options", "must be an array of texts or {\"text\", \"sprite\"} objects");
        }
        // Options are gathered here first and added in one call, so the dropdown receives none of
        // them if a later entry is refused.
        std::vector<DropdownOption> read;
        for (const Json& option : *options) {
            if (option.is_string()) {
                // A plain text is short for an object with that text and no sprite.
                read.push_back({option.get<std::string>(), {}});
                continue;
            }
            // Anything but a string or an object, such as the number 5, gets end() for both and is
            // then refused for having no text.
            const auto text = option.is_object() ? option.find("text") : option.end();
            const auto sprite = option.is_object() ? option.find("sprite") : option.end();
            // The end() tests come first in each pair, as an end iterator must not be
            // dereferenced. The text is required; the sprite may be missing but not of another
            // kind.
            if (text == option.end() || !text->is_string() ||
                (sprite != option.end() && !sprite->is_string())) {
                fields.Fail("options",
                            "must hold texts or {\"text\", \"sprite\"} objects (not " + option.dump() + ")");
            }
            // Dereferences `text` without another test, so this relies on Fail not returning.
            read.push_back(
                {text->get<std::string>(), sprite == option.end() ? "" : sprite->get<std::string>()});
        }
        dropdown.AddOptions(read);
    }
    // Read after the options are added, because the index is checked against the dropdown's own
    // list.
    if (auto value = fields.Int("value")) {
        // With three options 0 to 2 are valid. The size counts as at least 1, so 0 is also
        // accepted while the list is empty, as it may be when options are filled in by code later.
        if (*value < 0 ||
            static_cast<std::size_t>(*value) >= std::max<std::size_t>(dropdown.options().size(), 1)) {
            fields.Fail("value", "must be the index of one of the options");
        }
        dropdown.SetValueWithoutNotify(*value);
    }
    fields.LinkComponent<Text>("captionText", dropdown, "Text",
                               [](Dropdown& linking, Text& caption) { linking.SetCaptionText(&caption); });
}

void ReadTextField(ComponentFields& fields) {
    auto& field = fields.object().AddComponent<TextField>();
    ReadInteractable(fields, field);
    // The limit goes in before the text, so that the text is set with the limit already in force.
    if (auto limit = fields.Int("characterLimit")) {
        if (*limit < 0) {
            fields.Fail("characterLimit", "must be 0 (no limit) or more");
        }
        field.SetCharacterLimit(*limit);
    }
    if (auto text = fields.String("text")) {
        field.SetTextWithoutNotify(*text);
    }
    fields.LinkComponent<Text>("textComponent", field, "Text",
                               [](TextField& linking, Text& label) { linking.SetTextComponent(&label); });
    fields.LinkComponent<Graphic>(
        "placeholder", field, "Graphic",
        [](TextField& linking, Graphic& placeholder) { linking.SetPlaceholder(&placeholder); });
}

}  // namespace

// A new widget needs a reader above, a line here and an entry in the header's field list. The tag
// is the exact text that templates give as "type".
void RegisterUIComponentTypes(ComponentTypes& types) {
    Add(types, "RectTransform", ReadRectTransform);
    Add(types, "Canvas", ReadCanvas);
    Add(types, "Image", ReadImage);
    Add(types, "Text", ReadText<Text>);
    Add(types, "RichText", ReadText<RichText>);
    Add(types, "Button", ReadButton);
    Add(types, "Toggle", ReadToggle);
    Add(types, "ToggleGroup", ReadToggleGroup);
    Add(types, "Slider", ReadSlider);
    Add(types, "LayoutGroup", ReadLayoutGroup);
    Add(types, "Dropdown", ReadDropdown);
    Add(types, "TextField", ReadTextField);
}

}  // namespace Platform::UI
