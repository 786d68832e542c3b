#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/ui/windows/Window.h"
#include "framework/ui/windows/WindowArguments.h"
#include "platform/core/Event.h"
#include "platform/engine/Handle.h"

namespace Platform::UI {
class Button;
class Image;
}  // namespace Platform::UI

namespace RateUs::Windows {

// The rate-us dialog: a row of stars, Rate and Later. While it is open a press
// on star i shows stars 0 to i as chosen and the others as not, and remembers i;
// Rate tells the remembered star (0 until one is pressed; kept for the run,
// across openings), Later tells only that it was pressed. Each tells only when
// someone listens. Opening does not repaint the stars, so a second opening shows
// the last choice. The template puts a full-screen backdrop behind the dialog,
// which takes every press outside it while the dialog is shown.
class RateUsWindow : public Modules::UI::Windows::Window {
public:
    // Shows the window, then listens to Later, Rate and each star button.
    void Open(const Modules::UI::Windows::WindowArguments& arguments) override;
    // Hides the window, then stops listening to every button.
    void Close() override;

    // The 0-based index of the chosen star.
    Platform::Sink<std::int32_t> OnRateButtonClicked() { return onRateButtonClicked_; }
    Platform::Sink<> OnLaterButtonClicked() { return onLaterButtonClicked_; }

    // Shows stars 0 to `index` with the chosen sprite and the rest with the other.
    void UpdateStars(std::int32_t index);

    // The last star pressed in this run; 0 before any.
    std::int32_t Stars() const { return stars_; }

    // Scene data, set when the window's object is built.
    void SetActiveStarSprite(std::string sprite) { activeStarSprite_ = std::move(sprite); }
    void SetInactiveStarSprite(std::string sprite) { inactiveStarSprite_ = std::move(sprite); }
    void SetStarImages(const std::vector<Platform::UI::Image*>& images);
    void SetStarButtons(const std::vector<Platform::UI::Button*>& buttons);
    void SetRateButton(Platform::UI::Button& button);
    void SetLaterButton(Platform::UI::Button& button);

    const std::string& ActiveStarSprite() const { return activeStarSprite_; }
    const std::string& InactiveStarSprite() const { return inactiveStarSprite_; }
    // The controls that are still there, in order.
    std::vector<Platform::UI::Image*> StarImages() const;
    std::vector<Platform::UI::Button*> StarButtons() const;
    Platform::UI::Button* RateButton() const { return rateButton_.Get(); }
    Platform::UI::Button* LaterButton() const { return laterButtonClicked_.Get(); }

private:
    void LaterButton_OnClicked();
    void RateButton_OnClicked();
    void StarButton_OnClicked(std::int32_t index);

    Platform::Event<std::int32_t> onRateButtonClicked_;
    Platform::Event<> onLaterButtonClicked_;
    std::string activeStarSprite_;
    std::string inactiveStarSprite_;
    std::vector<Platform::Handle<Platform::UI::Image>> starImages_;
    std::vector<Platform::Handle<Platform::UI::Button>> starButtons_;
    Platform::Handle<Platform::UI::Button> rateButton_;
    Platform::Handle<Platform::UI::Button> laterButtonClicked_;
    std::int32_t stars_ = 0;
    // The buttons' handlers, one list per Open not yet closed; Close drops the last.
    std::vector<std::vector<Platform::Connection>> buttonConnections_;
};

}  // namespace RateUs::Windows
