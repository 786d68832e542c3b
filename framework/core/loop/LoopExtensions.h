#pragma once

#include <stdexcept>

#include "framework/core/loop/IUpdatable.h"

namespace Modules::Loop {

class LoopManager;

// Thrown when an updatable is started while no loop manager exists.
class NoLoopManagerError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// The static access point to the current loop manager, for objects that join
// and leave the loop on their own (timers, typers). A loop manager becomes
// current when it is created and stops being current when it is destroyed.
class LoopExtensions {
public:
    LoopExtensions() = delete;

    // Adds `updatable` to the current loop manager. Throws NoLoopManagerError
    // when there is none: the updatable would otherwise never run.
    static void Start(IUpdatable& updatable);

    // Removes `updatable` from the current loop manager. Without one it does
    // nothing: no loop runs the updatable, so it is stopped already.
    static void Stop(IUpdatable& updatable);

    // Replaces the current loop manager (null: none).
    static void SetLoopManager(LoopManager* loopManager);

    // Clears the current loop manager if it is `loopManager`.
    static void Forget(const LoopManager& loopManager);

    // True while a current loop manager exists.
    static bool HasLoopManager();
};

}  // namespace Modules::Loop
