#pragma once

#include <utility>
#include <vector>

#include "framework/core/architecture/IPublishable.h"
#include "platform/di/Types.h"

namespace Modules::Architecture::Managers {

// A feature's facade: the publishing controllers the container gave it, handed
// out by class. Other features reach a feature's controllers only through it.
// A facade that should see only its own container's controllers takes
// `Platform::DI::LocalOnly<std::vector<IPublishable*>>` in its Dependencies.
class Manager {
public:
    using Dependencies = Platform::DI::Types<std::vector<IPublishable*>>;

    explicit Manager(std::vector<IPublishable*> facades) : facades_(std::move(facades)) {}
    virtual ~Manager() = default;

    // The first controller, in list order, that is a T or derives from T; false
    // and null when there is none.
    template <class T>
    bool TryGetController(T*& controller) const {
        for (IPublishable* facade : facades_) {
            if (auto* match = dynamic_cast<T*>(facade)) {
                controller = match;
                return true;
            }
        }
        controller = nullptr;
        return false;
    }

protected:
    const std::vector<IPublishable*>& facades() const { return facades_; }

private:
    std::vector<IPublishable*> facades_;  // the container owns the controllers
};

}  // namespace Modules::Architecture::Managers
