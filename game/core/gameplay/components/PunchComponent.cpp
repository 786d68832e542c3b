/*
 * Reads the punch values and turns the target's path into a handle. Reading and resolving are
 * separate steps, because the path may name an object that is built later; creation triggers the
 * first lookup, and later reads repeat it.
 */
#include "game/core/gameplay/components/PunchComponent.h"

#include "game/core/gameplay/components/ComponentFields.h"
#include "platform/serialization/JsonDocument.h"

namespace Gameplay {

// Goes through the handle on every call, so callers should not keep the pointer across frames.
Platform::Transform* PunchComponent::PunchTransform() const {
    Platform::GameObject* target = punchTarget_.Get();
    return target != nullptr ? &target->transform() : nullptr;
}

void PunchComponent::ReadFields(const ComponentData& data) {
    using Platform::Serialization::ReadMember;
    ComponentFields::ReadObjectPath(data, "PunchTransform", punchTransformPath_);
    ReadMember(data, "Scale", scale_);
    ReadMember(data, "Duration", duration_);
    ReadMember(data, "Vibrato", vibrato_);
    ReadMember(data, "Elasticity", elasticity_);
    if (created_) {
        ResolvePunchTransform();
    }
}

void PunchComponent::OnCreated() {
    created_ = true;
    ResolvePunchTransform();
}

void PunchComponent::ResolvePunchTransform() {
    if (!punchTransformPath_.has_value()) {
        return;
    }
    Platform::GameObject* target = punchTransformPath_->Find(gameObject());
    // A path that finds nothing clears the handle, so an earlier target is not punched by mistake.
    punchTarget_ = target != nullptr ? target->GetHandle() : Platform::Handle<Platform::GameObject>{};
}

}  // namespace Gameplay
