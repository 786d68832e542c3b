#pragma once

#include "platform/engine/Component.h"

namespace Modules::UI::Elements {

// The base of the overlay elements that UIElementsManager makes (flying icons,
// fading texts, warnings): a component on the root of an element template.
class UIElement : public Platform::Component {
protected:
    UIElement() = default;
};

}  // namespace Modules::UI::Elements
