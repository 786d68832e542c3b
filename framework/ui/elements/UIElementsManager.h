#pragma once

#include <concepts>
#include <cstddef>
#include <stdexcept>
#include <string>

#include "framework/ui/elements/ElementsSettings.h"
#include "framework/ui/elements/UIElement.h"
#include "framework/ui/elements/UIElementsContainer.h"
#include "framework/ui/templates/TemplatePrototypes.h"
#include "platform/di/TypeName.h"
#include "platform/di/Types.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"

namespace Modules::UI::Elements {

// An element type that no template carries, or an overlay that is gone: a
// broken set-up.
class ElementSetUpError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// Makes overlay elements: every request copies a template under the overlay
// canvas and hands the new element over. The copy is made from the template's
// prepared prototype (built once, see TemplatePrototypes) when its components
// can be copied, and from the template itself otherwise. It keeps no element
// (no cache, no pool); the element belongs to the caller, who destroys it or
// lets it destroy itself.
class UIElementsManager {
public:
    using Dependencies = Platform::DI::Types<UIElementsContainer&, const ElementsSettings&>;

    // Keeps the container and the settings (the templates are read, not copied).
    UIElementsManager(UIElementsContainer& uiElementsContainer, const ElementsSettings& elementsSettings);
    UIElementsManager(const UIElementsManager&) = delete;
    UIElementsManager& operator=(const UIElementsManager&) = delete;

    // A new element: a copy, under the overlay canvas, of the first template whose
    // root carries a T (the class or a subclass). Throws ElementSetUpError, and
    // makes nothing, when no template carries a T or the overlay canvas is gone.
    template <std::derived_from<UIElement> T>
    T& GetElement() {
        const auto index = prototypes_.FindFirst<T>();
        if (!index) {
            throw ElementSetUpError("no element template carries a " + Platform::DI::TypeName<T>());
        }
        Platform::GameObject& copy = Instantiate(*index);
        T* element = copy.GetComponent<T>();
        if (element == nullptr) {
            throw ElementSetUpError("the new " + Platform::DI::TypeName<T>() +
                                    " destroyed itself while made");
        }
        return *element;
    }

    // Destroys the element's object (at the end of the frame).
    void RemoveElement(UIElement& element);

private:
    Platform::GameObject& Instantiate(std::size_t templateIndex);

    Platform::Handle<UIElementsContainer> uiElementsContainer_;
    const ElementsSettings& elementsSettings_;
    Templates::TemplatePrototypes prototypes_;
};

}  // namespace Modules::UI::Elements
