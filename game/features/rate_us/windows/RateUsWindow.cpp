/*
 * Runs the dialog's stars and buttons while it is open. Open connects the buttons and Close
 * disconnects them, so presses reach the window only between the two. A star press repaints the
 * row and stores its index; Rate later sends that stored index to listeners, and Later sends a
 * plain event. Images and buttons are linked beforehand, as Open connects only the buttons it
 * finds at that moment.
 */
#include "game/features/rate_us/windows/RateUsWindow.h"

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace RateUs::Windows {
namespace {

template <class T>
std::vector<T*> Live(const std::vector<Platform::Handle<T>>& handles) {
    std::vector<T*> live;
    for (const auto& handle : handles) {
        if (T* item = handle.Get()) {
            live.push_back(item);
        }
    }
    return live;
}

template <class T>
std::vector<Platform::Handle<T>> HandlesOf(const std::vector<T*>& items) {
    std::vector<Platform::Handle<T>> handles;
    for (T* item : items) {
        // A null item keeps its place as an empty handle, because the position in the list is the
        // star's index.
        handles.push_back(item != nullptr ? item->template GetHandle<T>() : Platform::Handle<T>{});
    }
    return handles;
}

}  // namespace

void RateUsWindow::Open(const Modules::UI::Windows::WindowArguments& arguments) {
    Window::Open(arguments);
    // Each opening gets its own group of connections, and Close removes the newest group, so calls
    // to Open and Close pair up like a stack.
    std::vector<Platform::Connection>& opening = buttonConnections_.emplace_back();
    if (Platform::UI::Button* later = laterButtonClicked_.Get()) {
        opening.push_back(later->onClick.Connect([this] { LaterButton_OnClicked(); }));
    }
    if (Platform::UI::Button* rate = rateButton_.Get()) {
        opening.push_back(rate->onClick.Connect([this] { RateButton_OnClicked(); }));
    }
    for (std::size_t i = 0; i < starButtons_.size(); ++i) {
        if (Platform::UI::Button* star = starButtons_[i].Get()) {
            // Captured by value, so each handler keeps its own number. It is the position in the
            // full list: if button 1 is gone, the button after it still reports 2.
            const auto index = static_cast<std::int32_t>(i);
            opening.push_back(star->onClick.Connect([this, index] { StarButton_OnClicked(index); }));
        }
    }
}

void RateUsWindow::Close() {
    Window::Close();
    // Close may come without a matching Open, and pop_back on an empty vector is undefined.
    if (!buttonConnections_.empty()) {
        buttonConnections_.pop_back();
    }
}

void RateUsWindow::UpdateStars(std::int32_t index) {
    // With five stars and index 2, images 0, 1 and 2 get the active sprite and 3 and 4 the
    // inactive one. The comparison is signed, so a negative index would show none as chosen.
    for (std::size_t k = 0; k < starImages_.size(); ++k) {
        if (Platform::UI::Image* image = starImages_[k].Get()) {
            // The pressed star and every one before it show as chosen.
            image->SetSprite(static_cast<std::int32_t>(k) <= index ? activeStarSprite_ : inactiveStarSprite_);
        }
    }
}

void RateUsWindow::SetStarImages(const std::vector<Platform::UI::Image*>& images) {
    starImages_ = HandlesOf(images);
}

void RateUsWindow::SetStarButtons(const std::vector<Platform::UI::Button*>& buttons) {
    starButtons_ = HandlesOf(buttons);
}

void RateUsWindow::SetRateButton(Platform::UI::Button& button) {
    rateButton_ = button.GetHandle<Platform::UI::Button>();
}

void RateUsWindow::SetLaterButton(Platform::UI::Button& button) {
    laterButtonClicked_ = button.GetHandle<Platform::UI::Button>();
}

std::vector<Platform::UI::Image*> RateUsWindow::StarImages() const {
    return Live(starImages_);
}

std::vector<Platform::UI::Button*> RateUsWindow::StarButtons() const {
    return Live(starButtons_);
}

void RateUsWindow::LaterButton_OnClicked() {
    if (onLaterButtonClicked_.HasConnections()) {
        onLaterButtonClicked_.Raise();
    }
}

void RateUsWindow::RateButton_OnClicked() {
    if (onRateButtonClicked_.HasConnections()) {
        // Sends the index of the last star pressed, counted from 0, not the number of stars lit.
        onRateButtonClicked_.Raise(stars_);
    }
}

void RateUsWindow::StarButton_OnClicked(std::int32_t index) {
    UpdateStars(index);
    // Kept until the next star press; pressing Rate reads it without clearing it.
    stars_ = index;
}

}  // namespace RateUs::Windows
