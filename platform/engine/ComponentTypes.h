#pragma once

#include <functional>
#include <string>

#include "platform/serialization/Json.h"

namespace Platform {

class GameObject;

// The editor values of one component as an object template file holds them: a
// JSON object whose members are named after the component's fields. A missing
// member keeps the component's default.
using ComponentData = Serialization::Json;

// Adds a new component to `object` and reads its editor values from `data`.
// It runs while the template's tree is being built, before the components'
// creation hooks.
using AddComponentFromData = std::function<void(GameObject& object, const ComponentData& data)>;

// Takes one component type: its tag in template files and how to add it.
using RegisterComponentType = std::function<void(std::string tag, AddComponentFromData add)>;

}  // namespace Platform
