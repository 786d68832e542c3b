#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "platform/engine/ObjectTemplate.h"
#include "platform/serialization/Json.h"

namespace Gameplay {

// The editor values of one component as a scene file holds them: a JSON object
// whose members are named after the component's fields. A missing member keeps
// the component's default.
using ComponentData = Platform::Serialization::Json;

// What component readers ask of the scene loader that calls them.
struct ComponentReadContext {
    // The object template stored in the asset file `path`, relative to the asset
    // root. Throws when the file cannot be loaded.
    std::function<std::shared_ptr<const Platform::ObjectTemplate>(std::string_view path)> loadTemplate;
};

}  // namespace Gameplay
