#pragma once

#include <utility>
#include <vector>

#include "platform/assets/Asset.h"
#include "platform/engine/ObjectTemplate.h"

namespace Modules::UI::Elements {

// The overlay element templates: each an object tree whose root carries one
// UIElement. UIElementsManager copies the first in this order that carries the
// element type asked for.
class ElementsSettings : public Platform::Asset {
public:
    ElementsSettings() = default;
    explicit ElementsSettings(std::vector<Platform::ObjectTemplate> elements,
                              bool convertToDictionary = false)
        : convertToDictionary_(convertToDictionary), elements_(std::move(elements)) {}

    // Editor data; nothing acts on it.
    bool ConvertToDictionary() const { return convertToDictionary_; }
    const std::vector<Platform::ObjectTemplate>& Elements() const { return elements_; }

private:
    bool convertToDictionary_ = false;
    std::vector<Platform::ObjectTemplate> elements_;
};

}  // namespace Modules::UI::Elements
