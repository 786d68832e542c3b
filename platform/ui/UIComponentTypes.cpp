#include "platform/ui/UIComponentTypes.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/serialization/JsonDocument.h"
#include "platform/serialization/SerializationError.h"
#include "platform/serialization/VectorFields.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"

namespace Platform::UI {
namespace {

using Serialization::ReadColorMember;
using Serialization::ReadMember;
using Serialization::ReadVectorMember;

constexpr std::array<std::pair<std::string_view, TextAlignment>, 9> kAlignments{{
    {"TopLeft", TextAlignment::TopLeft},
    {"Top", TextAlignment::Top},
    {"TopRight", TextAlignment::TopRight},
    {"Left", TextAlignment::Left},
    {"Center", TextAlignment::Center},
    {"Right", TextAlignment::Right},
    {"BottomLeft", TextAlignment::BottomLeft},
    {"Bottom", TextAlignment::Bottom},
    {"BottomRight", TextAlignment::BottomRight},
}};

void ReadGraphic(const ComponentData& data, Graphic& graphic) {
    Color color = graphic.color();
    ReadColorMember(data, "color", color);
    graphic.SetColor(color);
    bool raycastTarget = graphic.raycastTarget();
    ReadMember(data, "raycastTarget", raycastTarget);
    graphic.SetRaycastTarget(raycastTarget);
}

void ReadRectTransform(GameObject& object, const ComponentData& data) {
    RectTransform& rect = RectTransform::Ensure(object);
    Vec2 anchorMin = rect.anchorMin();
    Vec2 anchorMax = rect.anchorMax();
    Vec2 pivot = rect.pivot();
    Vec2 sizeDelta = rect.sizeDelta();
    Vec2 anchoredPosition = rect.anchoredPosition();
    ReadVectorMember(data, "anchorMin", anchorMin);
    ReadVectorMember(data, "anchorMax", anchorMax);
    ReadVectorMember(data, "pivot", pivot);
    ReadVectorMember(data, "sizeDelta", sizeDelta);
    ReadVectorMember(data, "anchoredPosition", anchoredPosition);
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetPivot(pivot);
    rect.SetSizeDelta(sizeDelta);
    rect.SetAnchoredPosition(anchoredPosition);
}

void ReadImage(GameObject& object, const ComponentData& data) {
    Image& image = object.AddComponent<Image>();
    ReadGraphic(data, image);
    std::string sprite = image.sprite();
    ReadMember(data, "sprite", sprite);
    image.SetSprite(std::move(sprite));
}

void ReadRichText(GameObject& object, const ComponentData& data) {
    RichText& label = object.AddComponent<RichText>();
    ReadGraphic(data, label);
    std::string text = label.text();
    ReadMember(data, "text", text);
    label.SetText(std::move(text));
    float fontSize = label.fontSize();
    ReadMember(data, "fontSize", fontSize);
    label.SetFontSize(fontSize);
    bool wordWrap = label.wordWrap();
    ReadMember(data, "wordWrap", wordWrap);
    label.SetWordWrap(wordWrap);
    std::optional<std::string> alignment;
    ReadMember(data, "alignment", alignment);
    if (alignment.has_value()) {
        for (const auto& [name, value] : kAlignments) {
            if (name == *alignment) {
                label.SetAlignment(value);
                return;
            }
        }
        throw Serialization::ReadError("$.alignment", "unknown text alignment \"" + *alignment + "\"");
    }
}

}  // namespace

void RegisterUIComponentTypes(const RegisterComponentType& registerType) {
    registerType("RectTransform", ReadRectTransform);
    registerType("Image", ReadImage);
    registerType("RichText", ReadRichText);
}

}  // namespace Platform::UI
