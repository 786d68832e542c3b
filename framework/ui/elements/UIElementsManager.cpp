/*
 * Makes overlay elements under the container's canvas and destroys them on request. GetElement
 * finds a template index through prototypes_ and passes it to Instantiate, which looks up the
 * canvas afresh for each request.
 */
#include "framework/ui/elements/UIElementsManager.h"

#include "platform/engine/Scene.h"

namespace Modules::UI::Elements {

// The settings are held by reference and so must outlive the manager, while the container is held
// by handle and may go first.
UIElementsManager::UIElementsManager(UIElementsContainer& uiElementsContainer,
                                     const ElementsSettings& elementsSettings)
    : uiElementsContainer_(uiElementsContainer.GetHandle<UIElementsContainer>()),
      elementsSettings_(elementsSettings),
      prototypes_(elementsSettings.Elements()) {}

void UIElementsManager::RemoveElement(UIElement& element) {
    element.gameObject().scene().Destroy(element.gameObject());
}

Platform::GameObject& UIElementsManager::Instantiate(std::size_t templateIndex) {
    UIElementsContainer* container = uiElementsContainer_.Get();
    Platform::UI::Canvas* canvas = container != nullptr ? container->UIElementsCanvas() : nullptr;
    if (canvas == nullptr) {
        throw ElementSetUpError("the overlay canvas for new elements is gone");
    }
    // Copied from the template's prepared prototype when its components can be
    // copied (no template entry is read again); built from the template otherwise.
    const Platform::ObjectTemplate& source = elementsSettings_.Elements().at(templateIndex);
    Platform::Scene& scene = canvas->gameObject().scene();
    if (Platform::GameObject* copy =
            scene.Clone(source, prototypes_.Prototype(templateIndex), &canvas->transform())) {
        return *copy;
    }
    return scene.Instantiate(source, &canvas->transform());
}

}  // namespace Modules::UI::Elements
