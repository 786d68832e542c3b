#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "framework/core/systems/BaseComponent.h"
#include "framework/ui/templates/TemplatePrototypes.h"
#include "game/core/gameplay/components/ComponentData.h"
#include "platform/engine/ObjectTemplate.h"

namespace Gameplay {

// The particle effect that plays at the tap point when a tap pays out.
class VFXComponent : public Modules::Systems::BaseComponent<> {
public:
    static constexpr std::string_view TYPE_TAG = "VFXComponent";

    // The template of the effect; null when none is set.
    const Platform::ObjectTemplate* VFXTemplate() const { return vfxTemplate_.get(); }
    // The effect's object, built from the template once (on the first call) in a
    // scene of its own, for copies to be made from. Throws what building the
    // template throws; there must be a template.
    const Platform::GameObject& VFXPrototype() const;

    // Reads "VFXTemplate", the asset path of the effect's object template, and
    // loads it through the context. Throws Platform::Serialization::ReadError
    // for a member that is not a text, std::invalid_argument when the context
    // cannot load templates, and whatever the context's loader throws.
    void ReadFields(const ComponentData& data, const ComponentReadContext& context);

private:
    std::shared_ptr<const Platform::ObjectTemplate> vfxTemplate_;
    // The template as the one entry of the prototypes' list, and the prototypes.
    mutable std::vector<Platform::ObjectTemplate> prototypeSources_;
    mutable std::unique_ptr<Modules::UI::Templates::TemplatePrototypes> prototypes_;
};

}  // namespace Gameplay
