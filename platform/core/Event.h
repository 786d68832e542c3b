#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/InlineFunction.h"

namespace Platform {

namespace detail {

// What a connection reaches of its event: enough to take its handler out again.
class EventCore {
public:
    virtual ~EventCore() = default;
    virtual bool Disconnect(std::uint64_t id) noexcept = 0;
    virtual bool IsConnected(std::uint64_t id) const noexcept = 0;
};

}  // namespace detail

// One handler's place in one event. The handler stays connected while the
// connection lives: destroying or resetting it disconnects. Move-only, so one
// owner decides; safe whichever of the event and the connection goes first
// (once the event is gone, disconnecting does nothing).
class Connection {
public:
    Connection() = default;
    Connection(Connection&& other) noexcept
        : core_(std::move(other.core_)), id_(std::exchange(other.id_, 0)) {}
    Connection& operator=(Connection&& other) noexcept {
        if (this != &other) {
            Disconnect();
            core_ = std::move(other.core_);
            id_ = std::exchange(other.id_, 0);
        }
        return *this;
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { Disconnect(); }

    // Takes the handler out of its event; true when it was still connected.
    bool Disconnect() noexcept {
        const std::uint64_t id = std::exchange(id_, 0);
        const std::shared_ptr<detail::EventCore> core = std::exchange(core_, {}).lock();
        return core && core->Disconnect(id);
    }

    // True while the handler is in a living event.
    bool IsConnected() const noexcept {
        const std::shared_ptr<detail::EventCore> core = core_.lock();
        return core && core->IsConnected(id_);
    }

private:
    template <class...>
    friend class Event;
    Connection(std::weak_ptr<detail::EventCore> core, std::uint64_t id) : core_(std::move(core)), id_(id) {}

    std::weak_ptr<detail::EventCore> core_;
    std::uint64_t id_ = 0;
};

template <class... Args>
class Sink;

// A multicast event, raised by its owner; others connect through its Sink.
//
//     class Window {
//     public:
//         Platform::Sink<> OnOpened() { return onOpened_; }
//         void Open() { onOpened_.Raise(); }
//     private:
//         Platform::Event<> onOpened_;
//     };
//
//     class Listener {
//     public:
//         explicit Listener(Window& window) : opened_(window.OnOpened().Connect([this] { ++opens_; })) {}
//     private:
//         int opens_ = 0;
//         Platform::Connection opened_;  // destroying the listener disconnects
//     };
//
// Handlers run in the order they were connected. A handler disconnected during
// a delivery is not called later in it (its object may be gone); one connected
// during a delivery is first called by a raise that starts after the outermost
// delivery of this event has ended. A handler may destroy the event (or its
// owner) while it runs: the delivery then stops. An exception from a handler
// ends the delivery and reaches the caller of Raise.
//
// Raising allocates nothing and copies no shared state: it walks the handlers in
// place; disconnections during a delivery are compacted when it ends.
template <class... Args>
class Event {
public:
    // Small handlers (a lambda of a few pointers, a member function bound to its object)
    // are kept in place, so a raise reads no heap memory to call them.
    using Handler = InlineFunction<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    // Moving keeps the connections: they follow the handlers to the new event.
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;
    ~Event() = default;

    // Connects `handler` after the others. An empty handler is not connected and
    // gets an empty connection.
    [[nodiscard]] Connection Connect(Handler handler) {
        if (!handler) {
            return {};
        }
        if (!core_) {
            core_ = std::make_shared<Core>();
        }
        const std::uint64_t id = core_->Add(std::move(handler));
        return Connection(core_, id);
    }

    // Connects `object.*method`, a member function taking the event's arguments.
    template <class Object, class Method>
    requires std::is_member_function_pointer_v<Method>
    [[nodiscard]] Connection Connect(Object& object, Method method) {
        return Connect([target = &object, method](Args... args) { (target->*method)(args...); });
    }

    // Disconnects `connection` when it is one of this event's; true when it was connected.
    bool Disconnect(Connection& connection) noexcept {
        if (!core_ || connection.core_.lock() != core_) {
            return false;
        }
        return connection.Disconnect();
    }

    // Disconnects every handler (their connections then do nothing).
    void DisconnectAll() noexcept {
        if (core_) {
            core_->RemoveAll();
        }
    }

    // Calls every connected handler with `args` (see the class comment).
    void Raise(Args... args) {
        if (!core_ || core_->slots.empty()) {
            return;
        }
        Core& core = *core_;
        if (core.gone != nullptr) {
            // A raise inside a delivery of this event: the outermost one settles the list.
            Walk(core, *core.gone, args...);
            return;
        }
        // Connections made during the delivery wait in `pending` and disconnections only
        // mark their slot, so the list stays where it is until the outermost delivery ends.
        // The event's destruction sets `gone`, which every delivery inside this one reads.
        bool gone = false;
        core.gone = &gone;
        try {
            if (Walk(core, gone, args...)) {
                return;
            }
        } catch (...) {
            if (!gone) {
                core.EndDelivery();
            }
            throw;
        }
        core.EndDelivery();
    }

    std::size_t ConnectionCount() const { return core_ ? core_->live : 0; }
    bool HasConnections() const { return ConnectionCount() != 0; }

    // The view others connect through.
    Sink<Args...> sink() { return Sink<Args...>(*this); }

private:
    struct Slot {
        std::uint64_t id;
        bool connected;
        Handler handler;
    };

    class Core;

    // Calls the connected handlers in place; true when the event went during a handler.
    static bool Walk(Core& core, const bool& gone, Args&... args) {
        for (Slot *slot = core.slots.data(), *end = slot + core.slots.size(); slot != end; ++slot) {
            if (!slot->connected) {
                continue;
            }
            slot->handler(args...);
            if (gone) {
                return true;
            }
        }
        return false;
    }

    class Core final : public detail::EventCore {
    public:
        ~Core() override {
            if (gone != nullptr) {
                *gone = true;
            }
        }

        std::uint64_t Add(Handler handler) {
            const std::uint64_t id = ++lastId;
            if (gone != nullptr) {
                pending.push_back(Slot{id, true, std::move(handler)});
                toSettle = true;
            } else {
                slots.push_back(Slot{id, true, std::move(handler)});
            }
            ++live;
            return id;
        }

        bool Disconnect(std::uint64_t id) noexcept override {
            Handler doomed;  // destroyed after the lists are consistent again
            if (Slot* slot = Find(slots, id)) {
                if (gone != nullptr) {
                    slot->connected = false;
                    needsCompaction = true;
                    toSettle = true;
                } else {
                    doomed = std::move(slot->handler);
                    slots.erase(slots.begin() + (slot - slots.data()));
                }
            } else if (Slot* waiting = Find(pending, id)) {
                doomed = std::move(waiting->handler);
                pending.erase(pending.begin() + (waiting - pending.data()));
            } else {
                return false;
            }
            --live;
            return true;
        }

        bool IsConnected(std::uint64_t id) const noexcept override {
            return Find(slots, id) != nullptr || Find(pending, id) != nullptr;
        }

        void RemoveAll() noexcept {
            std::vector<Slot> doomed = std::exchange(pending, {});
            if (gone != nullptr) {
                for (Slot& slot : slots) {
                    slot.connected = false;
                }
                needsCompaction = true;
                toSettle = true;
            } else {
                std::vector<Slot> all = std::exchange(slots, {});
                doomed.insert(doomed.end(), std::make_move_iterator(all.begin()),
                              std::make_move_iterator(all.end()));
            }
            live = 0;
        }

        // The outermost delivery has ended: settles the list if it changed meanwhile.
        void EndDelivery() {
            gone = nullptr;
            if (toSettle) [[unlikely]] {
                toSettle = false;
                Settle();
            }
        }

        // Drops disconnected handlers, then lets the ones connected meanwhile in. Kept out
        // of line: most raises change nothing.
        [[gnu::noinline]] void Settle() {
            std::vector<Slot> doomed;
            if (needsCompaction) {
                needsCompaction = false;
                const auto firstGone = std::stable_partition(slots.begin(), slots.end(),
                                                             [](const Slot& slot) { return slot.connected; });
                doomed.assign(std::make_move_iterator(firstGone), std::make_move_iterator(slots.end()));
                slots.erase(firstGone, slots.end());
            }
            if (!pending.empty()) {
                slots.insert(slots.end(), std::make_move_iterator(pending.begin()),
                             std::make_move_iterator(pending.end()));
                pending.clear();
            }
        }

        std::vector<Slot> slots;    // by id, ascending
        std::vector<Slot> pending;  // connected during a delivery, by id
        std::uint64_t lastId = 0;
        std::size_t live = 0;
        bool needsCompaction = false;
        bool toSettle = false;  // the list changed during the delivery: settle it when it ends
        bool* gone = nullptr;   // while delivering: the outermost delivery's flag, set when the event goes

    private:
        // The connected slot with `id`, or null. Ids ascend in both lists.
        template <class List>
        static auto* Find(List& list, std::uint64_t id) noexcept {
            const auto at =
                std::lower_bound(list.begin(), list.end(), id,
                                 [](const Slot& slot, std::uint64_t wanted) { return slot.id < wanted; });
            return at != list.end() && at->id == id && at->connected ? &*at : nullptr;
        }
    };

    friend class Sink<Args...>;
    std::shared_ptr<Core> core_;
};

// A view of an event that may connect to it but not raise it. It refers to the
// event: keep it no longer than the event's owner keeps the event.
template <class... Args>
class Sink {
public:
    Sink(Event<Args...>& event)
        : event_(&event) {}  // NOLINT(google-explicit-constructor): an event is its sink

    [[nodiscard]] Connection Connect(typename Event<Args...>::Handler handler) const {
        return event_->Connect(std::move(handler));
    }

    template <class Object, class Method>
    requires std::is_member_function_pointer_v<Method>
    [[nodiscard]] Connection Connect(Object& object, Method method) const {
        return event_->Connect(object, method);
    }

    // Disconnects `connection` when it is one of this event's; true when it was connected.
    bool Disconnect(Connection& connection) const noexcept { return event_->Disconnect(connection); }

    std::size_t ConnectionCount() const { return event_->ConnectionCount(); }

private:
    Event<Args...>* event_;
};

}  // namespace Platform
