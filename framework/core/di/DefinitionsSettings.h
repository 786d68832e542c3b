#pragma once

#include <string>
#include <vector>

#include "platform/assets/Asset.h"

namespace Modules::DI {

// One build definition: compile symbols and the packages they need.
struct DefinitionModel {
    bool isEnabled = false;
    std::string defineSymbols;
    std::vector<std::string> packageNames;
};

// The editor's list of build definitions; the game reads none of it.
class DefinitionsSettings : public Platform::Asset {
public:
    std::vector<DefinitionModel> definitions;
};

}  // namespace Modules::DI
