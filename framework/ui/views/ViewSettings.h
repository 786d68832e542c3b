#pragma once

#include <utility>
#include <vector>

#include "platform/assets/Asset.h"
#include "platform/engine/ObjectTemplate.h"

namespace Modules::UI::Views {

// The view templates: each an object tree whose root carries a View.
// ViewFactory makes a view from the first template whose view has the key.
class ViewSettings : public Platform::Asset {
public:
    ViewSettings() = default;
    explicit ViewSettings(std::vector<Platform::ObjectTemplate> viewTemplates)
        : viewTemplates_(std::move(viewTemplates)) {}

    const std::vector<Platform::ObjectTemplate>& ViewTemplates() const { return viewTemplates_; }

private:
    std::vector<Platform::ObjectTemplate> viewTemplates_;
};

}  // namespace Modules::UI::Views
