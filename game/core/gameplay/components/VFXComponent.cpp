/*
 * Loads the effect's template while scene data is read, but builds its prototype only when one is
 * first asked for. The built prototype is kept for later calls until another template is read.
 */
#include "game/core/gameplay/components/VFXComponent.h"

#include <optional>
#include <stdexcept>
#include <string>

#include "platform/serialization/JsonDocument.h"

namespace Gameplay {

void VFXComponent::ReadFields(const ComponentData& data, const ComponentReadContext& context) {
    std::optional<std::string> path;
    Platform::Serialization::ReadMember(data, "VFXTemplate", path);
    if (!path.has_value()) {
        return;
    }
    if (!context.loadTemplate) {
        throw std::invalid_argument("VFXComponent: the scene loader gives no way to load the template \"" +
                                    *path + "\"");
    }
    // Loaded before the cached prototype is dropped, so a loader that throws leaves the previous
    // template and prototype in place.
    vfxTemplate_ = context.loadTemplate(*path);
    prototypes_.reset();
    prototypeSources_.clear();
}

const Platform::GameObject& VFXComponent::VFXPrototype() const {
    if (vfxTemplate_ == nullptr) {
        throw std::logic_error("VFXComponent: there is no template to build a prototype of");
    }
    // Null means not built yet for the current template. If building throws, it stays null and the
    // next call tries again.
    if (prototypes_ == nullptr) {
        prototypeSources_ = {*vfxTemplate_};
        prototypes_ = std::make_unique<Modules::UI::Templates::TemplatePrototypes>(prototypeSources_);
    }
    // The list holds just the one template, hence index 0.
    return prototypes_->Prototype(0);
}

}  // namespace Gameplay
