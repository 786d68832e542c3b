#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace Platform::UI {
class Slider;
class Text;
}  // namespace Platform::UI

namespace Tasks::View {

// A task's progress: a slider and its "current/max" text.
class ProgressBarView : public Platform::Component {
public:
    // Sets the slider's maximum to `max`, then its value to `current`, then the text to
    // "current/max", each number printed with up to seven significant digits (whole
    // numbers up to 9999999 as plain integers).
    void SetProgress(float current, float max);

    Platform::UI::Slider* ProgressSlider() const { return progressSlider_.Get(); }
    Platform::UI::Text* ProgressBarText() const { return progressBarText_.Get(); }

    // Scene data, set when the bar's object is built.
    void SetProgressSlider(Platform::UI::Slider& slider);
    void SetProgressBarText(Platform::UI::Text& label);

private:
    Platform::Handle<Platform::UI::Slider> progressSlider_;
    Platform::Handle<Platform::UI::Text> progressBarText_;
};

}  // namespace Tasks::View
