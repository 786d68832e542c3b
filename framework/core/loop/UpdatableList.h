#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <span>
#include <typeinfo>
#include <vector>

#include "framework/core/loop/IUpdatable.h"
#include "platform/engine/FrameWork.h"

namespace Modules::Loop {

// One list of the loop manager: plain references in insertion order, and the
// pass that calls them. The list may change while a pass runs, from the entries
// it calls:
// - an entry appended during a pass is called in that pass;
// - removing the entry being called, or one before it, skips nothing: the
//   entry that followed it is called next;
// - removing an entry after the one being called drops it from this pass.
// A pass allocates nothing. An exception from an entry ends the pass: it is
// reported with the entry's class and the frame goes on; the next pass starts
// again from the first entry.
class UpdatableList {
public:
    UpdatableList() = default;
    // A list is tied to the passes walking it; it is neither copied nor moved.
    UpdatableList(const UpdatableList&) = delete;
    UpdatableList& operator=(const UpdatableList&) = delete;

    // Appends `updatable`; an entry already present is listed again.
    void Append(IUpdatable& updatable);

    // Removes the first entry equal to `updatable`. False when it is not listed.
    bool RemoveFirst(const IUpdatable& updatable);

    // Calls Update on every entry in list order, with `deltaTime()` read anew for
    // each entry. Passes may nest (an entry may run a pass of the same list).
    template <std::invocable DeltaTime>
    void Run(DeltaTime&& deltaTime);

    std::span<IUpdatable* const> entries() const { return entries_; }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

private:
    // The position of one running pass: the index of the next entry to call.
    // Running passes form a stack through `outer`, so a removal can move each
    // of them back when it takes out an entry they have already passed.
    struct Walk {
        std::size_t next = 0;
        Walk* outer = nullptr;
    };

    // Registers a walk for the length of one pass, also when an entry throws.
    class WalkScope {
    public:
        explicit WalkScope(UpdatableList& list) : list_(list) {
            walk_.outer = list_.walks_;
            list_.walks_ = &walk_;
        }
        ~WalkScope() { list_.walks_ = walk_.outer; }
        WalkScope(const WalkScope&) = delete;
        WalkScope& operator=(const WalkScope&) = delete;

        Walk& walk() { return walk_; }

    private:
        UpdatableList& list_;
        Walk walk_;
    };

    std::vector<IUpdatable*> entries_;
    Walk* walks_ = nullptr;
    std::uint64_t removals_ = 0;  // removals so far, so a pass can tell it may have moved
};

template <std::invocable DeltaTime>
void UpdatableList::Run(DeltaTime&& deltaTime) {
    WalkScope scope(*this);
    Walk& walk = scope.walk();
    // The position lives in a register; the walk's copy is only read back when a
    // removal ran during the call, so no entry waits on the previous one's store.
    std::size_t next = 0;
    while (next < entries_.size()) {
        IUpdatable& updating = *entries_[next++];
        walk.next = next;
        const std::uint64_t removalsBefore = removals_;
        if (!Platform::RunFrameWorkOf(updating, [&] { updating.Update(deltaTime()); })) {
            return;
        }
        if (removals_ != removalsBefore) {
            next = walk.next;
        }
    }
}

}  // namespace Modules::Loop
