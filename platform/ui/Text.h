#pragma once

#include <array>
#include <string>
#include <utility>

#include "platform/core/EnumInfo.h"
#include "platform/ui/Graphic.h"

namespace Platform::UI {

// Where the lines of a label sit in its rectangle.
enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// A label: UTF-8 text drawn in the object's rectangle in one font size and colour.
class Text : public Graphic {
public:
    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }

    // In canvas units; values below one are raised to one.
    float fontSize() const { return fontSize_; }
    void SetFontSize(float size);

    TextAlignment alignment() const { return alignment_; }
    void SetAlignment(TextAlignment alignment) { alignment_ = alignment; }

    // Breaks lines at the rectangle's width when set; otherwise lines run on.
    bool wordWrap() const { return wordWrap_; }
    void SetWordWrap(bool wrap) { wordWrap_ = wrap; }

private:
    std::string text_;
    float fontSize_ = 24.0f;
    TextAlignment alignment_ = TextAlignment::TopLeft;
    bool wordWrap_ = true;
};

}  // namespace Platform::UI

// The enumerations' names, as template files write them.
template <>
struct Platform::EnumInfo<Platform::UI::TextAlignment> {
    using E = Platform::UI::TextAlignment;
    static constexpr std::array members{
        EnumMember<E>{E::TopLeft, "TopLeft"},         EnumMember<E>{E::Top, "Top"},
        EnumMember<E>{E::TopRight, "TopRight"},       EnumMember<E>{E::Left, "Left"},
        EnumMember<E>{E::Center, "Center"},           EnumMember<E>{E::Right, "Right"},
        EnumMember<E>{E::BottomLeft, "BottomLeft"},   EnumMember<E>{E::Bottom, "Bottom"},
        EnumMember<E>{E::BottomRight, "BottomRight"},
    };
};
