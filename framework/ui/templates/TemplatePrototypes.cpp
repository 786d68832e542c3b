/*
 * Builds template objects on demand in a private scene and caches them by template index, so later
 * questions about the same index reuse the object.
 */
#include "framework/ui/templates/TemplatePrototypes.h"

namespace Modules::UI::Templates {

TemplatePrototypes::TemplatePrototypes(const std::vector<Platform::ObjectTemplate>& templates)
    : templates_(templates) {}

TemplatePrototypes::~TemplatePrototypes() = default;

const Platform::GameObject& TemplatePrototypes::Prototype(std::size_t index) {
    if (!scene_) {
        scene_ = std::make_unique<Platform::Scene>("Template prototypes");
        inactiveRoot_ = &scene_->CreateObject("Prototypes");
        // Must precede the first Instantiate, or the copies would be made under an active parent.
        inactiveRoot_->SetActive(false);
        prototypes_.assign(templates_.size(), nullptr);
    }
    // The list is read, not copied: it may have grown since the first question.
    if (prototypes_.size() < templates_.size()) {
        prototypes_.resize(templates_.size(), nullptr);
    }
    // A reference to the slot, so the assignment below fills the cache; an index past the end
    // throws std::out_of_range.
    const Platform::GameObject*& prototype = prototypes_.at(index);
    if (prototype == nullptr) {
        prototype = &scene_->Instantiate(templates_.at(index), &inactiveRoot_->transform());
    }
    return *prototype;
}

}  // namespace Modules::UI::Templates
