#pragma once

namespace Modules::Loop {

// An object with a run-once step, run when the game asks the loop manager to
// execute its executables.
class IExecutable {
public:
    virtual ~IExecutable() = default;

    virtual void Execute() = 0;

protected:
    IExecutable() = default;
    IExecutable(const IExecutable&) = default;
    IExecutable& operator=(const IExecutable&) = default;
};

}  // namespace Modules::Loop
