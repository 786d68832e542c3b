#pragma once

#include <functional>
#include <string>

#include "game/core/gameplay/components/ComponentData.h"

namespace Platform {
class GameObject;
}

namespace Gameplay {

// Adds a new component to `object` and reads its editor values from `data`, the
// component's entry in a scene file.
using AddComponentFromData = std::function<void(Platform::GameObject& object, const ComponentData& data)>;

// Takes one component type: its tag in scene files and how to add it.
using RegisterComponentType = std::function<void(std::string tag, AddComponentFromData add)>;

// Hands every gameplay component type to `registerType`, each under its class
// name as the tag ("Entity", "ClickComponent", "CurrencyComponent",
// "PunchComponent", "SoundComponent", "VFXComponent", "IdentityComponent",
// "ActivityComponent", "AlertComponent"). The readers expect to run while the
// object tree is being built, before the components' creation hooks (as an
// object template builds), so that object paths find objects made later in the
// tree. `context` is kept by the added functions.
void RegisterComponentTypes(const RegisterComponentType& registerType, ComponentReadContext context);

}  // namespace Gameplay
