/*
 * Writes a currency's text through a handle that is looked up on each call, so a destroyed label
 * is skipped.
 */
#include "game/features/mining/view/CurrencyPanel.h"

#include "platform/ui/RichText.h"

namespace Mining::View {

void CurrencyPanel::SetCurrencyText(const std::string& text) {
    if (Platform::UI::RichText* label = currencyText_.Get()) {
        label->SetText(text);
    }
}

void CurrencyPanel::SetCurrencyTextLabel(Platform::UI::RichText& label) {
    currencyText_ = label.GetHandle<Platform::UI::RichText>();
}

}  // namespace Mining::View
