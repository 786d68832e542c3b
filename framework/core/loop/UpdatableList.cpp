#include "framework/core/loop/UpdatableList.h"

#include <algorithm>

namespace Modules::Loop {

void UpdatableList::Append(IUpdatable& updatable) {
    entries_.push_back(&updatable);
}

bool UpdatableList::RemoveFirst(const IUpdatable& updatable) {
    const auto found = std::find(entries_.begin(), entries_.end(), &updatable);
    if (found == entries_.end()) {
        return false;
    }
    const auto removedAt = static_cast<std::size_t>(found - entries_.begin());
    entries_.erase(found);
    ++removals_;
    // Every running pass that had already reached the removed entry moves back by
    // one, so the entry that slid into its place is not passed over.
    for (Walk* walk = walks_; walk != nullptr; walk = walk->outer) {
        if (removedAt < walk->next) {
            --walk->next;
        }
    }
    return true;
}

}  // namespace Modules::Loop
