#pragma once

#include "platform/di/Hooks.h"

namespace Modules::Architecture::Interfaces {

// The contract of a controller with its own start, run and end steps.
class IController : public Platform::DI::IDisposable {
public:
    virtual void Initialize() = 0;
    virtual void Execute() = 0;
};

}  // namespace Modules::Architecture::Interfaces
