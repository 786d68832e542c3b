/*
 * Shows one pair of numbers on a slider and a label; each part is updated on its own, so a bar
 * that lacks one still shows the other.
 */
#include "game/features/tasks/view/ProgressBarView.h"

#include <cstdio>
#include <string>

#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace Tasks::View {
namespace {

// `value` in the general format with seven significant digits.
std::string General(float value) {
    // The longest finite result, such as -1.234567e+38, takes 13 characters and a terminator, so
    // 32 bytes are enough.
    char text[32];
    std::snprintf(text, sizeof text, "%.7g", static_cast<double>(value));
    return text;
}

}  // namespace

void ProgressBarView::SetProgress(float current, float max) {
    if (Platform::UI::Slider* slider = progressSlider_.Get()) {
        // Keeps the range from inverting: with a minimum of 0 and a `max` of -5, the minimum drops
        // to -5 first.
        if (max < slider->minValue()) {
            slider->SetMinValue(max);
        }
        slider->SetMaxValue(max);
        slider->SetValueWithoutNotify(current);
    }
    if (Platform::UI::Text* label = progressBarText_.Get()) {
        label->SetText(General(current) + "/" + General(max));
    }
}

void ProgressBarView::SetProgressSlider(Platform::UI::Slider& slider) {
    progressSlider_ = slider.GetHandle<Platform::UI::Slider>();
}

void ProgressBarView::SetProgressBarText(Platform::UI::Text& label) {
    progressBarText_ = label.GetHandle<Platform::UI::Text>();
}

}  // namespace Tasks::View
