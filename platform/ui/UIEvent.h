#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Platform::UI {

// Names one listener of one event; returned by AddListener, taken by RemoveListener.
struct ListenerId {
    std::uint64_t value = 0;

    explicit operator bool() const { return value != 0; }
    friend bool operator==(ListenerId, ListenerId) = default;
};

namespace detail {

template <class T>
concept MemberFunction = std::is_member_function_pointer_v<T>;

// Who a member-function listener is: the object and the member function. Two
// listeners made from the same object and member compare equal, so the one
// that added a handler can remove it again without keeping a token.
struct ListenerIdentity {
    const void* object = nullptr;
    const std::type_info* memberType = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> member{};

    template <class Owner, class Member>
    static ListenerIdentity Of(const Owner* owner, Member method) {
        static_assert(sizeof(Member) <= sizeof(member), "member function pointer too large");
        ListenerIdentity identity;
        identity.object = owner;
        identity.memberType = &typeid(Member);
        std::memcpy(identity.member.data(), &method, sizeof(Member));
        return identity;
    }

    bool IsSet() const { return object != nullptr; }
    friend bool operator==(const ListenerIdentity& a, const ListenerIdentity& b) {
        return a.object == b.object && a.memberType != nullptr && b.memberType != nullptr &&
               *a.memberType == *b.memberType && a.member == b.member;
    }
};

}  // namespace detail

// A multicast event of a widget (a click, a changed value).
//
// Handlers run in the order they were added. Invoke walks a snapshot of the
// handlers taken when it starts, so a handler may add or remove listeners (or
// close the screen that owns the widget) while the event runs: a handler added
// during a call first runs on the next Invoke, and one removed during a call is
// not called after its removal. Removing a listener that is not there does nothing.
template <class... Args>
class UIEvent {
public:
    using Handler = std::function<void(Args...)>;

    UIEvent() = default;
    UIEvent(const UIEvent&) = delete;
    UIEvent& operator=(const UIEvent&) = delete;

    // Adds a handler; the id removes exactly this one later. An empty handler is ignored.
    ListenerId AddListener(Handler handler) { return Add(std::move(handler), {}); }

    // Adds `owner->method` as a handler. The pair is its identity: RemoveListener
    // with the same pair removes it (the last one added, when added twice).
    template <class Owner, detail::MemberFunction Method>
    ListenerId AddListener(Owner* owner, Method method) {
        return Add([owner, method](Args... args) { (owner->*method)(args...); },
                   detail::ListenerIdentity::Of(owner, method));
    }

    // Removes the listener; true when it was there. An unknown id does nothing.
    bool RemoveListener(ListenerId id) {
        return RemoveWhere([id](const Entry& entry) { return entry.id == id; });
    }

    // Removes the last added listener made from `owner->method`; true when there was one.
    template <class Owner, detail::MemberFunction Method>
    bool RemoveListener(Owner* owner, Method method) {
        const auto identity = detail::ListenerIdentity::Of(owner, method);
        return RemoveWhere([&identity](const Entry& entry) { return entry.identity == identity; });
    }

    // Removes every listener that code added.
    void RemoveAllListeners() {
        for (const auto& entry : entries_) {
            entry->removed = true;
        }
        entries_.clear();
    }

    // Calls every handler present when the call starts (see the class comment).
    void Invoke(Args... args) const {
        const std::vector<std::shared_ptr<Entry>> snapshot = entries_;
        for (const auto& entry : snapshot) {
            if (!entry->removed) {
                entry->handler(args...);
            }
        }
    }

    std::size_t listenerCount() const { return entries_.size(); }
    bool HasListeners() const { return !entries_.empty(); }

private:
    struct Entry {
        ListenerId id;
        detail::ListenerIdentity identity;
        Handler handler;
        bool removed = false;
    };

    ListenerId Add(Handler handler, detail::ListenerIdentity identity) {
        if (!handler) {
            return {};
        }
        const ListenerId id{nextId_++};
        entries_.push_back(std::make_shared<Entry>(Entry{id, identity, std::move(handler)}));
        return id;
    }

    template <class Match>
    bool RemoveWhere(Match match) {
        for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
            if (match(**it)) {
                (*it)->removed = true;
                entries_.erase(std::next(it).base());
                return true;
            }
        }
        return false;
    }

    std::vector<std::shared_ptr<Entry>> entries_;
    std::uint64_t nextId_ = 1;
};

}  // namespace Platform::UI
