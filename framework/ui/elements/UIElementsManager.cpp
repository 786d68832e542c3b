#include "framework/ui/elements/UIElementsManager.h"

#include "platform/engine/Scene.h"

namespace Modules::UI::Elements {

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
    return canvas->gameObject().scene().Instantiate(elementsSettings_.Elements().at(templateIndex),
                                                    &canvas->transform());
}

}  // namespace Modules::UI::Elements
