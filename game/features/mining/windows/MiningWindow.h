#pragma once

#include <string>
#include <vector>

#include "framework/core/common/Key.h"
#include "framework/core/common/Resource.h"
#include "framework/ui/windows/Window.h"
#include "platform/core/Event.h"
#include "platform/engine/Handle.h"

namespace Platform {
class Transform;
}
namespace Platform::UI {
class RichText;
class Slider;
class TextField;
}  // namespace Platform::UI
namespace Mining::View {
class CurrencyPanel;
class ResourcePanel;
}  // namespace Mining::View

namespace Mining::Windows {

// The home window: one panel per currency and per resource, the level number
// and its progress bar, and a nickname input. It starts hidden, as every window.
//
// Every operation that takes a key acts on the first panel of the list, in
// authored order, whose key equals it; with no such panel, or when that panel
// is being destroyed, writes change nothing and lookups give false and null.
class MiningWindow : public Modules::UI::Windows::Window {
public:
    // The nickname the player submitted in the input, as typed.
    Platform::Sink<const std::string&> OnNicknameSubmitted() { return onNicknameSubmitted_; }
    // Raised by nothing in the window itself: open to whoever wires a button to it.
    Platform::Event<>& OnSettingsButtonClicked() { return onSettingsButtonClicked_; }

    // The transform of the currency panel of `key`, for what flies to it.
    bool TryGetCurrencyPanelTransform(Modules::Common::Key key, Platform::Transform*& transform) const;
    // The same over the resource panels.
    bool TryGetResourcePanelTransform(Modules::Common::Key key, Platform::Transform*& transform) const;

    // Writes the amount (see AmountTexts::Currency) into the currency panel of `key`.
    void SetCurrencyText(Modules::Common::Key key, float currency);
    // Writes the fill (AmountTexts::Fill) and the text "{value}/{max}"
    // (AmountTexts::Resource) into the resource panel of `key`.
    void SetResource(Modules::Common::Key key, const Modules::Common::Resource<float>& resource);
    // Writes the level number into the level label.
    void SetLevelText(int level);
    // Sets the bar's maximum to `max` first, then its value to `current`, which
    // the bar keeps within its range.
    void SetLevelProgress(float current, float max);
    // The window does not show the nickname: this does nothing.
    void SetNicknameText(const std::string& nickname);

    // Scene data, set when the window's object is built.
    void SetLevelProgressBar(Platform::UI::Slider& slider);
    void SetLevelTextLabel(Platform::UI::RichText& label);
    void SetCurrencyPanels(const std::vector<View::CurrencyPanel*>& panels);
    void SetResourcePanels(const std::vector<View::ResourcePanel*>& panels);
    // Sends the submissions of `field` to the window, as the editor binds the
    // nickname input's submit event.
    void BindNicknameField(Platform::UI::TextField& field);

    Platform::UI::Slider* LevelProgressBar() const { return levelProgressBar_.Get(); }
    Platform::UI::RichText* LevelTextLabel() const { return levelText_.Get(); }
    std::vector<View::CurrencyPanel*> CurrencyPanels() const;
    std::vector<View::ResourcePanel*> ResourcePanels() const;

private:
    View::CurrencyPanel* FindCurrencyPanel(Modules::Common::Key key) const;
    View::ResourcePanel* FindResourcePanel(Modules::Common::Key key) const;
    void NicknameField_OnSubmit(const std::string& nickname);

    Platform::Event<const std::string&> onNicknameSubmitted_;
    // The nickname input's submit event, while this window lives.
    Platform::Connection nicknameFieldBinding_;
    Platform::Event<> onSettingsButtonClicked_;
    Platform::Handle<Platform::UI::Slider> levelProgressBar_;
    Platform::Handle<Platform::UI::RichText> levelText_;
    std::vector<Platform::Handle<View::CurrencyPanel>> currencyPanels_;
    std::vector<Platform::Handle<View::ResourcePanel>> resourcePanels_;
};

}  // namespace Mining::Windows
