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
    vfxTemplate_ = context.loadTemplate(*path);
}

}  // namespace Gameplay
