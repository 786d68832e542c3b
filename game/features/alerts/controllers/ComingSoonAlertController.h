#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "framework/ui/elements/UIElementsManager.h"
#include "game/features/alerts/controllers/AlertController.h"
#include "game/features/hud/controllers/HUDWindowController.h"
#include "game/features/hud/managers/HUDManager.h"
#include "platform/di/Types.h"

namespace Alerts::Controllers {

// Can show a text that rises and fades over the HUD's home button. Nothing in
// the game asks it to, so in play it shows nothing.
class ComingSoonAlertController final
    : public Platform::DI::InjectedAs<ComingSoonAlertController, AlertController> {
public:
    static constexpr std::string_view TYPE_TAG = "ComingSoonAlertController";

    // Keeps the elements manager and takes the HUD window's controller from the
    // HUD facade (none when the facade has none).
    void Construct(HUD::Managers::HUDManager& hudManager,
                   Modules::UI::Elements::UIElementsManager& uiElementsManager);
    using InjectMethod = Platform::DI::Method<&ComingSoonAlertController::Construct>;

    void Initialize() override {}
    void Dispose() override {}

    std::unique_ptr<AlertController> Clone() const override;
    // Reads "text".
    void ReadFields(const Platform::Serialization::Json& data) override;

    // The message to show.
    const std::string& Text() const { return text_; }

private:
    // A new fading text with the message, placed over the HUD's home button;
    // nothing when the HUD window or its button is missing.
    void WindowOnSettingsButtonClicked();

    std::string text_;
    HUD::Controllers::HUDWindowController* hudWindowController_ = nullptr;
    Modules::UI::Elements::UIElementsManager* uiElementsManager_ = nullptr;
};

}  // namespace Alerts::Controllers
