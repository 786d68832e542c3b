#pragma once

namespace Modules::Architecture::Managers {

// Marks a controller that its feature's facade hands out to other features.
class IPublishable {
public:
    virtual ~IPublishable() = default;
};

}  // namespace Modules::Architecture::Managers
