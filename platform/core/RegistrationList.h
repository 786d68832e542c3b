#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Registration.h"

namespace Platform {

// Values kept in order while their registrations live: by `order`, and among
// equal orders by the time they were added (earlier first).
//
// The walks run over a snapshot taken when they start, so a visited value may
// add or remove entries: one added during a walk is first seen by the next
// walk, and one removed during a walk is not visited after its removal.
template <class T>
class RegistrationList {
public:
    RegistrationList() = default;
    RegistrationList(const RegistrationList&) = delete;
    RegistrationList& operator=(const RegistrationList&) = delete;

    // Adds `value`; it stays until the returned registration goes away.
    [[nodiscard]] Registration Add(T value, int order = 0) {
        const std::uint64_t id = state_->nextId++;
        auto& entries = state_->entries;
        const auto at = std::upper_bound(entries.begin(), entries.end(), order,
                                         [](int wanted, const Entry& entry) { return wanted < entry.order; });
        entries.insert(at, Entry{id, order, std::move(value)});
        return Registration([weak = std::weak_ptr<State>(state_), id] {
            if (const auto state = weak.lock()) {
                std::erase_if(state->entries, [id](const Entry& entry) { return entry.id == id; });
            }
        });
    }

    std::size_t size() const { return state_->entries.size(); }
    bool empty() const { return state_->entries.empty(); }

    // Visits the values first to last; stops at the first visit that returns true.
    // True when one did.
    template <class Visit>
    bool VisitForward(Visit visit) const {
        const std::vector<Entry> snapshot = state_->entries;
        for (const Entry& entry : snapshot) {
            if (Contains(entry.id) && visit(entry.value)) {
                return true;
            }
        }
        return false;
    }

    // Visits the values last to first; stops at the first visit that returns true.
    template <class Visit>
    bool VisitBackward(Visit visit) const {
        const std::vector<Entry> snapshot = state_->entries;
        for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
            if (Contains(it->id) && visit(it->value)) {
                return true;
            }
        }
        return false;
    }

private:
    struct Entry {
        std::uint64_t id;
        int order;
        T value;
    };
    struct State {
        std::vector<Entry> entries;
        std::uint64_t nextId = 1;
    };

    bool Contains(std::uint64_t id) const {
        return std::any_of(state_->entries.begin(), state_->entries.end(),
                           [id](const Entry& entry) { return entry.id == id; });
    }

    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace Platform
