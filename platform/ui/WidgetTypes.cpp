/*
 * Fills widgets from template data in a read-modify-write style: a reader takes the component's
 * current value into a local, lets the field helper overwrite it, and passes the result to the
 * setter. Most setters therefore run even for absent fields, with the value the widget already
 * had. RegisterWidgetTypes ties the readers to their tags. Links to other objects are left as
 * callbacks that hold a handle to the linking widget.
 */
#include "platform/ui/WidgetTypes.h"

#include <string>
#include <utility>

#include "platform/assets/TemplateFields.h"
#include "platform/engine/GameObject.h"
#include "platform/serialization/JsonDocument.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextField.h"

namespace Platform::UI {
namespace {

using Serialization::ReadMember;
namespace Fields = TemplateFields;
using TemplateFields::ComponentData;

void ReadRectTransform(GameObject& object, const ComponentData& data) {
    RectTransform& rect = RectTransform::Ensure(object);
    Vec2 anchorMin = rect.anchorMin();
    Vec2 anchorMax = rect.anchorMax();
    Vec2 pivot = rect.pivot();
    Vec2 sizeDelta = rect.sizeDelta();
    // Taken before the anchors and pivot change, so without the field the rectangle gets back the
    // anchored position it had on entry.
    Vec2 anchoredPosition = rect.anchoredPosition();
    Fields::ReadVec2(data, "anchorMin", anchorMin);
    Fields::ReadVec2(data, "anchorMax", anchorMax);
    Fields::ReadVec2(data, "pivot", pivot);
    Fields::ReadVec2(data, "sizeDelta", sizeDelta);
    Fields::ReadVec2(data, "anchoredPosition", anchoredPosition);
    // Both anchors go in together, and the position goes in last, so nothing the earlier setters
    // do to it remains.
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetPivot(pivot);
    rect.SetSizeDelta(sizeDelta);
    rect.SetAnchoredPosition(anchoredPosition);
}

void ReadCanvas(GameObject& object, const ComponentData& data) {
    auto& canvas = object.AddComponent<Canvas>();
    RenderMode renderMode = canvas.renderMode();
    // The 3 matches the number of render modes; the other ReadEnum calls likewise pass the size of
    // their enumeration. A new enumerator needs its count raised here.
    Fields::ReadEnum(data, "renderMode", 3, renderMode);
    canvas.SetRenderMode(renderMode);
    int sortingOrder = canvas.sortingOrder();
    ReadMember(data, "sortingOrder", sortingOrder);
    canvas.SetSortingOrder(sortingOrder);
    bool overrideSorting = canvas.overrideSorting();
    ReadMember(data, "overrideSorting", overrideSorting);
    canvas.SetOverrideSorting(overrideSorting);
    // The presence of this field alone picks the scaling mode; no "scaleMode" is read. With it,
    // matchWidthOrHeight is used and scaleFactor is not looked at; without it, the reverse.
    if (data.contains("referenceResolution")) {
        // These locals start from fixed numbers, not from the canvas as elsewhere, so a resolution
        // without matchWidthOrHeight gets a match of 0.
        Vec2 resolution{540.0f, 960.0f};
        float match = 0.0f;
        Fields::ReadVec2(data, "referenceResolution", resolution);
        ReadMember(data, "matchWidthOrHeight", match);
        // The conditions are written as negated requirements so that a NaN is refused too. A match
        // of exactly 0 or 1 is accepted, a side of 0 is not.
        if (!(resolution.x > 0.0f && resolution.y > 0.0f) || !(match >= 0.0f && match <= 1.0f)) {
            // One error serves both checks, so a match of 2 is also reported under the path of the
            // resolution.
            throw Serialization::ReadError(
                "$.referenceResolution",
                "expected a resolution above zero on both sides and a match between 0 and 1");
        }
        canvas.SetScaleWithScreenSize(resolution, match);
    } else {
        float factor = canvas.scaleFactor();
        ReadMember(data, "scaleFactor", factor);
        canvas.SetConstantPixelSize(factor);
    }
}

// Works on the base class, so ReadImage and ReadLabel share it after adding their own component.
void ReadGraphic(const ComponentData& data, Graphic& graphic) {
    Color color = graphic.color();
    Fields::ReadColor(data, "color", color);
    graphic.SetColor(color);
    bool raycastTarget = graphic.raycastTarget();
    ReadMember(data, "raycastTarget", raycastTarget);
    graphic.SetRaycastTarget(raycastTarget);
}

void ReadImage(GameObject& object, const ComponentData& data) {
    auto& image = object.AddComponent<Image>();
    ReadGraphic(data, image);
    std::string sprite = image.sprite();
    ReadMember(data, "sprite", sprite);
    image.SetSprite(std::move(sprite));
    ImageType type = image.type();
    Fields::ReadEnum(data, "imageType", 2, type);
    image.SetType(type);
    FillMethod method = image.fillMethod();
    Fields::ReadEnum(data, "fillMethod", 5, method);
    image.SetFillMethod(method);
    int origin = image.fillOrigin();
    // Accepts 0 to 3: the 4 is the number of origins, not the highest index.
    Fields::ReadIndex(data, "fillOrigin", 4, origin);
    image.SetFillOrigin(origin);
    bool clockwise = image.fillClockwise();
    ReadMember(data, "fillClockwise", clockwise);
    image.SetFillClockwise(clockwise);
    float amount = image.fillAmount();
    ReadMember(data, "fillAmount", amount);
    image.SetFillAmount(amount);
}

// Serves Text and RichText. Label needs a getter as well as a setter for each field, since the
// current value is read first.
template <class Label>
void ReadLabel(GameObject& object, const ComponentData& data) {
    auto& label = object.AddComponent<Label>();
    ReadGraphic(data, label);
    std::string text = label.text();
    ReadMember(data, "text", text);
    label.SetText(std::move(text));
    float fontSize = label.fontSize();
    ReadMember(data, "fontSize", fontSize);
    label.SetFontSize(fontSize);
    TextAlignment alignment = label.alignment();
    Fields::ReadEnum(data, "alignment", 9, alignment);
    label.SetAlignment(alignment);
    bool wordWrap = label.wordWrap();
    ReadMember(data, "wordWrap", wordWrap);
    label.SetWordWrap(wordWrap);
}

void ReadSelectable(const ComponentData& data, Selectable& selectable) {
    bool interactable = selectable.interactable();
    ReadMember(data, "interactable", interactable);
    selectable.SetInteractable(interactable);
}

void ReadSlider(GameObject& object, const ComponentData& data) {
    auto& slider = object.AddComponent<Slider>();
    ReadSelectable(data, slider);
    float minValue = slider.minValue();
    float maxValue = slider.maxValue();
    float value = slider.value();
    bool wholeNumbers = slider.wholeNumbers();
    SliderDirection direction = slider.direction();
    ReadMember(data, "minValue", minValue);
    ReadMember(data, "maxValue", maxValue);
    ReadMember(data, "wholeNumbers", wholeNumbers);
    ReadMember(data, "value", value);
    Fields::ReadEnum(data, "direction", 4, direction);
    // Whole numbers and the range are set before the value, so that the value is applied under the
    // final rules and not under the slider's defaults.
    slider.SetWholeNumbers(wholeNumbers);
    slider.SetMinValue(minValue);
    slider.SetMaxValue(maxValue);
    slider.SetValueWithoutNotify(value);
    slider.SetDirection(direction);
    Fields::LinkObject(object, data, "fillRect",
                       [slider = slider.GetHandle<Slider>()](GameObject& fill) {
                           if (Slider* target = slider.Get()) {
                               target->SetFillRect(&RectTransform::Ensure(fill));
                           }
                       });
}

void ReadTextField(GameObject& object, const ComponentData& data) {
    auto& field = object.AddComponent<TextField>();
    ReadSelectable(data, field);
    int limit = field.characterLimit();
    ReadMember(data, "characterLimit", limit);
    // Set before the text for the same reason as a slider's range before its value: the text
    // should meet the limit from the data.
    field.SetCharacterLimit(limit);
    std::string text = field.text();
    ReadMember(data, "text", text);
    field.SetTextWithoutNotify(text);
    Fields::LinkComponent<Text>(object, data, "textComponent",
                                [field = field.GetHandle<TextField>()](Text& label) {
                                    if (TextField* target = field.Get()) {
                                        target->SetTextComponent(&label);
                                    }
                                });
}

}  // namespace

// Passes the readers straight to the registry, so unlike Add in UIComponentTypes.cpp nothing here
// refuses unknown fields. All seven tags are also registered by RegisterUIComponentTypes, with
// other reading rules, so a change to a field's meaning may be needed in both places.
void RegisterWidgetTypes(ComponentTypes& types) {
    types.Register("RectTransform", ReadRectTransform);
    types.Register("Canvas", ReadCanvas);
    types.Register("Image", ReadImage);
    types.Register("Text", ReadLabel<Text>);
    types.Register("RichText", ReadLabel<RichText>);
    types.Register("Slider", ReadSlider);
    types.Register("TextField", ReadTextField);
}

}  // namespace Platform::UI
