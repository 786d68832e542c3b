#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "framework/core/loop/IExecutable.h"
#include "framework/core/loop/IUpdatable.h"
#include "framework/core/loop/UpdatableList.h"
#include "platform/engine/Component.h"

namespace Modules::Loop {

// The engine component that gives plain objects their calls each frame, each
// fixed time step and after each frame, and runs the run-once step. One exists
// per game; it becomes the current loop of LoopExtensions when it is created
// and stops being so when it is destroyed.
//
// The lists hold plain references in insertion order and own nothing; an object
// may stand in a list more than once. Entries may add and remove entries while a
// pass runs (see UpdatableList for what the running pass then calls).
class LoopManager : public Platform::Component {
public:
    // The number of after-frame passes completed since the program started or
    // since a loop manager was last destroyed. It moves once per frame, after
    // the after-frame pass, also when that list is empty.
    static std::int32_t FramesCount();

    // How many times a destroyed loop manager has set FramesCount back to 0.
    // Together the two name one after-frame pass for the life of the program.
    static std::uint64_t ResetCount();

    // Appends `updatable` to each list its updateType() names, in the order
    // per-frame, fixed-step, after-frame. An entry already present is added again.
    void Add(IUpdatable& updatable);

    // Reads updateType() again and removes the first matching entry from each
    // list it names. A list that lacks it is left alone.
    void Remove(IUpdatable& updatable);

    // Appends `executable` to the run-once list.
    void Add(IExecutable& executable);

    // Runs every run-once entry in insertion order; entries added meanwhile run
    // too. The list is kept, so a second call runs every entry again.
    void Execute();

    // The lists, in call order.
    std::span<IUpdatable* const> updatables() const { return updatables_.entries(); }
    std::span<IUpdatable* const> fixedUpdatables() const { return fixedUpdatables_.entries(); }
    std::span<IUpdatable* const> lateUpdatables() const { return lateUpdatables_.entries(); }
    std::span<IExecutable* const> executables() const { return executables_; }

protected:
    void OnCreated() override;
    void OnFixedUpdate() override;
    void OnUpdate() override;
    void OnAfterFrame() override;
    void OnDestroyed() override;

private:
    UpdatableList updatables_;
    UpdatableList fixedUpdatables_;
    UpdatableList lateUpdatables_;
    std::vector<IExecutable*> executables_;
};

}  // namespace Modules::Loop
