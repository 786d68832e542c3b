#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Modules::Loop {

// Names one handler added to an event, for removing exactly that handler.
enum class HandlerId : std::uint64_t { None = 0 };

// A multicast event: handlers are called in the order they were added. Each
// Raise delivers over a snapshot of the handlers: one added during a Raise is
// first called by the next Raise, one removed during a Raise is still called by
// the running one. A handler may destroy the event's owner while it runs.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    // Adds `handler` after the others. An empty handler is not added and gets
    // HandlerId::None.
    HandlerId Add(Handler handler) {
        if (!handler) {
            return HandlerId::None;
        }
        const auto id = static_cast<HandlerId>(++lastId_);
        auto next = handlers_ ? std::make_shared<Handlers>(*handlers_) : std::make_shared<Handlers>();
        next->push_back({id, std::move(handler)});
        handlers_ = std::move(next);
        return id;
    }

    // Removes the handler added under `id`. False when no such handler is added.
    bool Remove(HandlerId id) {
        if (!handlers_) {
            return false;
        }
        const auto found = std::find_if(handlers_->begin(), handlers_->end(),
                                        [id](const Entry& entry) { return entry.id == id; });
        if (found == handlers_->end()) {
            return false;
        }
        auto next = std::make_shared<Handlers>();
        next->reserve(handlers_->size() - 1);
        for (auto it = handlers_->begin(); it != handlers_->end(); ++it) {
            if (it != found) {
                next->push_back(*it);
            }
        }
        handlers_ = next->empty() ? nullptr : std::move(next);
        return true;
    }

    bool HasHandlers() const { return handlers_ != nullptr; }

    // Calls every handler with `args`. Raising allocates nothing.
    void Raise(Args... args) const {
        // The local copy keeps the handlers alive even if a handler destroys this event.
        const std::shared_ptr<const Handlers> snapshot = handlers_;
        if (!snapshot) {
            return;
        }
        for (const Entry& entry : *snapshot) {
            entry.run(args...);
        }
    }

private:
    struct Entry {
        HandlerId id;
        Handler run;
    };
    using Handlers = std::vector<Entry>;

    std::shared_ptr<const Handlers> handlers_;
    std::uint64_t lastId_ = 0;
};

}  // namespace Modules::Loop
