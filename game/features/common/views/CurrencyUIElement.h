#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "framework/ui/elements/UIElement.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Image.h"

namespace Common::Views {

// A flying currency icon: the picture of one currency or resource that an
// alert sends across the screen.
class CurrencyUIElement : public Modules::UI::Elements::UIElement {
public:
    static constexpr std::string_view TYPE_TAG = "CurrencyUIElement";

    // The renderer shows the sprite named `sprite`; nothing without a renderer.
    void SetImage(const std::string& sprite);

    // The image that shows the icon; null when none is set or it is gone.
    Platform::UI::Image* Renderer() const { return renderer_.Get(); }

    // Template data, set when the element's object is built.
    void SetRenderer(Platform::UI::Image& renderer);

protected:
    // An icon can be copied: its renderer becomes the copy's image standing
    // where the source's renderer stands.
    std::shared_ptr<Platform::Component> NewOfSameClass() const override;
    void CopyFrom(const Platform::Component& source, const Counterpart& counterpart) override;

private:
    Platform::Handle<Platform::UI::Image> renderer_;
};

}  // namespace Common::Views
