/*
 * Shows amounts, levels and progress in the home window and passes its nickname input on. Callers
 * address a panel by key: the public methods go through FindCurrencyPanel or FindResourcePanel to
 * the shared FindPanel, and the panel found receives values already formatted by AmountTexts.
 * Panels, label and bar are held as handles and looked up again on each use, so a write to one
 * that is gone is skipped. The setters that link scene objects must run first, since until then
 * there is nothing to write to.
 */
#include "game/features/mining/windows/MiningWindow.h"

#include "game/features/mining/view/AmountTexts.h"
#include "game/features/mining/view/CurrencyPanel.h"
#include "game/features/mining/view/ResourcePanel.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextField.h"

namespace Mining::Windows {
namespace {

// The first live panel whose key equals `key`; null when there is none or when
// that panel's object is being destroyed.
template <class Panel>
Panel* FindPanel(const std::vector<Platform::Handle<Panel>>& panels, Modules::Common::Key key) {
    for (const auto& handle : panels) {
        Panel* panel = handle.Get();
        if (panel == nullptr || panel->Key() != key) {
            continue;
        }
        // The first match ends the search either way: with two panels of one key and the first
        // being destroyed, the result is null and the second is not tried.
        return panel->gameObject().IsDestroying() ? nullptr : panel;
    }
    return nullptr;
}

template <class Panel>
std::vector<Platform::Handle<Panel>> HandlesOf(const std::vector<Panel*>& panels) {
    std::vector<Platform::Handle<Panel>> handles;
    handles.reserve(panels.size());
    for (Panel* panel : panels) {
        // A null entry becomes an empty handle rather than being left out, so the stored list
        // keeps the length and order it was given.
        handles.push_back(panel != nullptr ? panel->template GetHandle<Panel>() : Platform::Handle<Panel>{});
    }
    return handles;
}

template <class Panel>
std::vector<Panel*> LivePanels(const std::vector<Platform::Handle<Panel>>& handles) {
    std::vector<Panel*> panels;
    for (const auto& handle : handles) {
        // Panels that are gone are left out, so the result can be shorter than the stored list and
        // its indexes need not match it.
        if (Panel* panel = handle.Get()) {
            panels.push_back(panel);
        }
    }
    return panels;
}

template <class Panel>
bool TryGetTransform(Panel* panel, Platform::Transform*& transform) {
    // The output is written on failure too, so a transform left from an earlier lookup never
    // survives a false result.
    transform = panel != nullptr ? &panel->gameObject().transform() : nullptr;
    return transform != nullptr;
}

}  // namespace

bool MiningWindow::TryGetCurrencyPanelTransform(Modules::Common::Key key,
                                                Platform::Transform*& transform) const {
    return TryGetTransform(FindCurrencyPanel(key), transform);
}

bool MiningWindow::TryGetResourcePanelTransform(Modules::Common::Key key,
                                                Platform::Transform*& transform) const {
    return TryGetTransform(FindResourcePanel(key), transform);
}

void MiningWindow::SetCurrencyText(Modules::Common::Key key, float currency) {
    if (View::CurrencyPanel* panel = FindCurrencyPanel(key)) {
        panel->SetCurrencyText(View::AmountTexts::Currency(currency));
    }
}

void MiningWindow::SetResource(Modules::Common::Key key, const Modules::Common::Resource<float>& resource) {
    if (View::ResourcePanel* panel = FindResourcePanel(key)) {
        panel->SetFillImage(View::AmountTexts::Fill(resource));
        panel->SetResourceText(View::AmountTexts::Resource(resource));
    }
}

void MiningWindow::SetLevelText(int level) {
    if (Platform::UI::RichText* label = levelText_.Get()) {
        label->SetText(View::AmountTexts::Level(level));
    }
}

void MiningWindow::SetLevelProgress(float current, float max) {
    if (Platform::UI::Slider* slider = levelProgressBar_.Get()) {
        // The order matters because the bar limits its value to its current range: going from 80
        // of 100 to 150 of 200, a value set first would be cut to 100.
        slider->SetMaxValue(max);
        slider->SetValue(current);
    }
}

void MiningWindow::SetNicknameText(const std::string& /*nickname*/) {}

void MiningWindow::SetLevelProgressBar(Platform::UI::Slider& slider) {
    levelProgressBar_ = slider.GetHandle<Platform::UI::Slider>();
}

void MiningWindow::SetLevelTextLabel(Platform::UI::RichText& label) {
    levelText_ = label.GetHandle<Platform::UI::RichText>();
}

void MiningWindow::SetCurrencyPanels(const std::vector<View::CurrencyPanel*>& panels) {
    // Replaces the whole list; panels from an earlier call are no longer found by key.
    currencyPanels_ = HandlesOf(panels);
}

void MiningWindow::SetResourcePanels(const std::vector<View::ResourcePanel*>& panels) {
    resourcePanels_ = HandlesOf(panels);
}

void MiningWindow::BindNicknameField(Platform::UI::TextField& field) {
    // One connection is held, so binding another field takes the place of the earlier binding.
    nicknameFieldBinding_ = field.onSubmit.Connect(*this, &MiningWindow::NicknameField_OnSubmit);
}

std::vector<View::CurrencyPanel*> MiningWindow::CurrencyPanels() const {
    return LivePanels(currencyPanels_);
}

std::vector<View::ResourcePanel*> MiningWindow::ResourcePanels() const {
    return LivePanels(resourcePanels_);
}

View::CurrencyPanel* MiningWindow::FindCurrencyPanel(Modules::Common::Key key) const {
    return FindPanel(currencyPanels_, key);
}

View::ResourcePanel* MiningWindow::FindResourcePanel(Modules::Common::Key key) const {
    return FindPanel(resourcePanels_, key);
}

void MiningWindow::NicknameField_OnSubmit(const std::string& nickname) {
    // With no listener connected the submission is dropped, not kept for a later one.
    if (onNicknameSubmitted_.HasConnections()) {
        onNicknameSubmitted_.Raise(nickname);
    }
}

}  // namespace Mining::Windows
