#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace Platform::UI {
class Image;
class RichText;
}  // namespace Platform::UI

namespace Store::View {

// One reward line of a store card: the reward's icon and its amount text.
class StoreContentView : public Platform::Component {
public:
    // Shows the sprite named `sprite`; an empty name hides the icon.
    void SetIconImage(const std::string& sprite);
    void SetAmountText(const std::string& text);

    Platform::UI::Image* IconImage() const { return iconImage_.Get(); }
    Platform::UI::RichText* AmountText() const { return amountText_.Get(); }

    // Scene data, set when the line's object is built.
    void SetIconImageComponent(Platform::UI::Image& image);
    void SetAmountTextLabel(Platform::UI::RichText& label);

private:
    Platform::Handle<Platform::UI::Image> iconImage_;
    Platform::Handle<Platform::UI::RichText> amountText_;
};

}  // namespace Store::View
