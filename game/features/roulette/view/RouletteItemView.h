#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace Platform::UI {
class Image;
class RichText;
}  // namespace Platform::UI

namespace Roulette::View {

// One slot of the wheel: the prize currency's icon and the amount.
class RouletteItemView : public Platform::Component {
public:
    // Writes the amount label; nothing when it is unset or gone.
    void SetText(const std::string& text);
    // Shows `sprite` as the currency icon; the empty name hides the icon.
    void SetImage(const std::string& sprite);

    // Scene data, set when the slot's object is built.
    void SetCurrencyImage(Platform::UI::Image& image);
    void SetTextLabel(Platform::UI::RichText& label);
    Platform::UI::Image* CurrencyImage() const { return currencyImage_.Get(); }
    Platform::UI::RichText* TextLabel() const { return text_.Get(); }

private:
    Platform::Handle<Platform::UI::Image> currencyImage_;
    Platform::Handle<Platform::UI::RichText> text_;
};

}  // namespace Roulette::View
