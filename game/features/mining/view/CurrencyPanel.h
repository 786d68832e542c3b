#pragma once

#include <string>

#include "framework/core/common/Key.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace Platform::UI {
class RichText;
}

namespace Mining::View {

// The home window's panel of one currency: a label with the amount.
class CurrencyPanel : public Platform::Component {
public:
    // The currency this panel shows.
    Modules::Common::Key Key() const { return key_; }

    // Writes `text` into the label; nothing when the label is unset or gone.
    void SetCurrencyText(const std::string& text);

    // Scene data, set when the panel's object is built.
    void SetKey(Modules::Common::Key key) { key_ = key; }
    void SetCurrencyTextLabel(Platform::UI::RichText& label);
    Platform::UI::RichText* CurrencyTextLabel() const { return currencyText_.Get(); }

private:
    Platform::Handle<Platform::UI::RichText> currencyText_;
    Modules::Common::Key key_;
};

}  // namespace Mining::View
