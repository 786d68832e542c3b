#pragma once

#include <memory>
#include <vector>

#include "framework/core/systems/ISystem.h"
#include "platform/assets/Asset.h"

namespace Modules::Systems {

// The editor's list of systems; nothing reads it at run time.
class SystemsSettings : public Platform::Asset {
public:
    std::vector<std::shared_ptr<ISystem>> systems;
};

// Marks a class as an entity system for editor tooling; nothing reads it.
struct SystemAttribute {};

}  // namespace Modules::Systems
