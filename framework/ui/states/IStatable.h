#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/ui/states/StateArguments.h"
#include "framework/ui/states/StateAttribute.h"

namespace Modules::States {

// One screen of the application, opened and closed by key through StatesManager.
class IStatable {
public:
    virtual ~IStatable() = default;

    // The arguments of the last opening; null before the first.
    virtual std::shared_ptr<StateArguments> Arguments() const = 0;
    virtual void Open(std::shared_ptr<StateArguments> arguments) = 0;
    virtual void Close() = 0;
    // Shown again from the stack: by default, opened again with its arguments.
    virtual void Return() { Open(Arguments()); }
    // A state linked to this stack entry was closed by key.
    virtual void OnLinkedClosed(const std::shared_ptr<StateArguments>& /*arguments*/) {}
};

// The key of the state's class, or nothing when its class carries no StateAttribute.
inline std::optional<std::string> GetKey(const IStatable& source) {
    if (const auto* keyed = dynamic_cast<const IStateKeyed*>(&source)) {
        return std::string(keyed->StateKey());
    }
    return std::nullopt;
}

}  // namespace Modules::States
