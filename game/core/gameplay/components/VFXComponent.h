#pragma once

#include <memory>
#include <string_view>

#include "framework/core/systems/BaseComponent.h"
#include "game/core/gameplay/components/ComponentData.h"
#include "platform/engine/ObjectTemplate.h"

namespace Gameplay {

// The particle effect that plays at the tap point when a tap pays out.
class VFXComponent : public Modules::Systems::BaseComponent<> {
public:
    static constexpr std::string_view TYPE_TAG = "VFXComponent";

    // The template of the effect; null when none is set.
    const Platform::ObjectTemplate* VFXTemplate() const { return vfxTemplate_.get(); }

    // Reads "VFXTemplate", the asset path of the effect's object template, and
    // loads it through the context. Throws Platform::Serialization::ReadError
    // for a member that is not a text, std::invalid_argument when the context
    // cannot load templates, and whatever the context's loader throws.
    void ReadFields(const ComponentData& data, const ComponentReadContext& context);

private:
    std::shared_ptr<const Platform::ObjectTemplate> vfxTemplate_;
};

}  // namespace Gameplay
