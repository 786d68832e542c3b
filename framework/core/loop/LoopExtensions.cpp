#include "framework/core/loop/LoopExtensions.h"

#include "framework/core/loop/LoopManager.h"

namespace Modules::Loop {
namespace {

// Not owned: the scene owns the loop manager, which clears this when destroyed.
LoopManager* current = nullptr;

}  // namespace

void LoopExtensions::Start(IUpdatable& updatable) {
    if (current == nullptr) {
        throw NoLoopManagerError("cannot start an updatable: no loop manager exists");
    }
    current->Add(updatable);
}

void LoopExtensions::Stop(IUpdatable& updatable) {
    if (current != nullptr) {
        current->Remove(updatable);
    }
}

void LoopExtensions::SetLoopManager(LoopManager* loopManager) {
    current = loopManager;
}

void LoopExtensions::Forget(const LoopManager& loopManager) {
    if (current == &loopManager) {
        current = nullptr;
    }
}

bool LoopExtensions::HasLoopManager() {
    return current != nullptr;
}

}  // namespace Modules::Loop
