/*
 * Writes a resource's text and fill to two UI parts held by handles, each checked on its own, so a
 * missing image does not stop the label's update.
 */
#include "game/features/mining/view/ResourcePanel.h"

#include "platform/ui/Image.h"
#include "platform/ui/RichText.h"

namespace Mining::View {

void ResourcePanel::SetResourceText(const std::string& text) {
    if (Platform::UI::RichText* label = resourceText_.Get()) {
        label->SetText(text);
    }
}

void ResourcePanel::SetFillImage(float amount) {
    // The amount is a fraction of the maximum: 50 of 200 is 0.25.
    if (Platform::UI::Image* image = fillImage_.Get()) {
        image->SetFillAmount(amount);
    }
}

void ResourcePanel::SetResourceTextLabel(Platform::UI::RichText& label) {
    resourceText_ = label.GetHandle<Platform::UI::RichText>();
}

void ResourcePanel::SetFillImageComponent(Platform::UI::Image& image) {
    fillImage_ = image.GetHandle<Platform::UI::Image>();
}

}  // namespace Mining::View
