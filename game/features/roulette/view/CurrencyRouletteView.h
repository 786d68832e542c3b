#pragma once

#include <string>

#include "framework/core/common/Range.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace Platform::UI {
class Image;
class RichText;
}  // namespace Platform::UI

namespace Roulette::View {

// One entry of the wheel's currency strip: a currency's icon and the wallet's amount.
class CurrencyRouletteView : public Platform::Component {
public:
    // Shows `sprite` as the currency icon.
    void SetImage(const std::string& sprite);
    // Writes the amount label; nothing when it is unset or gone.
    void SetText(const std::string& text);

    // Scene data, set when the entry's object is built.
    void SetScaleAnimationDelay(Modules::Common::Range delay) { scaleAnimationDelay_ = delay; }
    void SetCurrencyImage(Platform::UI::Image& image);
    void SetCurrencyTextLabel(Platform::UI::RichText& label);
    Modules::Common::Range ScaleAnimationDelay() const { return scaleAnimationDelay_; }
    Platform::UI::Image* CurrencyImage() const { return currencyImage_.Get(); }
    Platform::UI::RichText* CurrencyTextLabel() const { return currencyText_.Get(); }

private:
    Modules::Common::Range scaleAnimationDelay_;  // Not read by the game.
    Platform::Handle<Platform::UI::Image> currencyImage_;
    Platform::Handle<Platform::UI::RichText> currencyText_;
};

}  // namespace Roulette::View
