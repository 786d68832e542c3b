#pragma once

#include <string>

namespace Modules::Systems {

// The container's anchor for the systems module; it holds nothing.
class SystemsManager {};

// How an editor lists a system.
struct SystemModel {
    std::string niceName;
    bool isActive = false;
    std::string typeName;
};

}  // namespace Modules::Systems
