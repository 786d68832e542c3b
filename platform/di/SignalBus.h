#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/core/Event.h"
#include "platform/di/Errors.h"
#include "platform/di/TypeName.h"

namespace Platform::DI {

namespace detail {
struct DeduceSignal {};

// A small number for each signal type, handed out on first use; the bus keeps its
// declarations in a list by it, so that firing looks nothing up by the type's name.
// The number is kept plus one in a constant-initialised atomic, so that reading it on
// the hot path is one plain load with no initialisation guard.
std::size_t NextSignalKey();
template <class S>
inline std::atomic<std::size_t> signalKeyPlusOne{0};
std::size_t AssignSignalKey(std::atomic<std::size_t>& keyPlusOne);
template <class S>
std::size_t SignalKey() {
    const std::size_t keyPlusOne = signalKeyPlusOne<S>.load(std::memory_order_relaxed);
    return keyPlusOne != 0 ? keyPlusOne - 1 : AssignSignalKey(signalKeyPlusOne<S>);
}

// Who a member-function callback is: the object and the member function. Two
// callbacks made from the same object and member compare equal.
struct MemberIdentity {
    const void* object = nullptr;
    const std::type_info* methodType = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> method{};

    template <class Method>
    static MemberIdentity Of(const void* object, Method pointer) {
        static_assert(sizeof(Method) <= sizeof(method), "member function pointer too large");
        MemberIdentity identity;
        identity.object = object;
        identity.methodType = &typeid(Method);
        std::memcpy(identity.method.data(), &pointer, sizeof(Method));
        return identity;
    }
    bool operator==(const MemberIdentity& other) const {
        return object == other.object && *methodType == *other.methodType && method == other.method;
    }
};
}  // namespace detail

// The container's typed signal bus. Signals are plain structs, keyed by their exact type:
//
//     struct ScoreChanged { int score = 0; };
//
//     bus.Declare<ScoreChanged>();
//     bus.Subscribe(*this, &Scoreboard::OnScoreChanged);  // void OnScoreChanged(const ScoreChanged&)
//     bus.Fire(ScoreChanged{10});
//     bus.Unsubscribe(*this, &Scoreboard::OnScoreChanged);
//
// A signal type is declared once per bus before it is subscribed to or fired. Fire delivers
// synchronously, inside the call, in subscription order, with the rule of Platform::Event: a
// callback unsubscribed during a delivery is not called later in it, one subscribed during it is
// first called by the next Fire. An exception from a callback ends the delivery and reaches the
// caller of Fire. Failures throw the SignalError types of Errors.h.
class SignalBus {
public:
    // Identifies a subscription made with a callable (a lambda); Unsubscribe(token) removes it.
    class Token {
    public:
        Token() = default;
        bool operator==(const Token&) const = default;

    private:
        friend class SignalBus;
        Token(std::size_t signalIndex, std::uint64_t handlerId) : signal(signalIndex), id(handlerId) {}
        std::size_t signal = 0;
        std::uint64_t id = 0;
    };

    SignalBus() = default;
    SignalBus(const SignalBus&) = delete;
    SignalBus& operator=(const SignalBus&) = delete;

    // Declares the signal type S. Throws SignalAlreadyDeclared when S is declared already.
    template <class S>
    void Declare();

    template <class S>
    bool IsDeclared() const;

    // Calls every callback subscribed to S, in subscription order. No subscriber is no error.
    // Throws SignalNotDeclared.
    template <class S>
    void Fire(const S& signal);

    // Subscribes object.*method, a member function taking the signal (`const S&` or `S`) or
    // nothing; S is deduced from a method that takes the signal and is given otherwise
    // (`Subscribe<S>(*this, &Foo::OnAnything)`). The pair (object, method) is the callback's
    // identity. Throws SignalNotDeclared, SignalAlreadySubscribed.
    template <class S = detail::DeduceSignal, class Object, class MemberFunction>
    void Subscribe(Object& object, MemberFunction method);

    // Removes the callback (object, method). Throws SignalNotDeclared, SignalNotSubscribed.
    template <class S = detail::DeduceSignal, class Object, class MemberFunction>
    void Unsubscribe(Object& object, MemberFunction method);

    // Subscribes a callable taking the signal (`const S&`) or nothing; the returned token is its
    // identity. Throws SignalNotDeclared.
    template <class S, class Callback>
    [[nodiscard]] Token Subscribe(Callback&& callback);

    // Removes the subscription the token names. Throws SignalNotSubscribed when it is not (or no
    // longer) subscribed.
    void Unsubscribe(const Token& token);

    // The number of callbacks subscribed to S. Throws SignalNotDeclared.
    template <class S>
    std::size_t SubscriberCount() const;

private:
    using NameOf = const std::string& (*)();
    struct Subscription {
        detail::MemberIdentity member;  // member callbacks
        std::uint64_t token = 0;        // callable callbacks
        Platform::Connection connection;
    };
    // One cache line each, which also makes the list's size a shift rather than a division.
    struct alignas(64) Declaration {
        NameOf name = nullptr;
        Platform::Event<const void*> event;
        std::vector<Subscription> subscriptions;  // in subscription order
    };

    void DeclareKey(std::size_t key, NameOf name);
    Declaration& Find(std::size_t key, NameOf name, const char* operation);
    const Declaration& Find(std::size_t key, NameOf name, const char* operation) const;
    using Call = Platform::Event<const void*>::Handler;
    void AddMember(std::size_t key, NameOf name, const detail::MemberIdentity& member, Call call);
    std::uint64_t AddCallable(std::size_t key, NameOf name, Call call);
    void RemoveMember(std::size_t key, NameOf name, const detail::MemberIdentity& member);

    // By signal key, in place, so that firing reads one list less; a declaration without a
    // name is not declared. A declaration may move when a later one is added, even during a
    // delivery: its event's handlers stay where they are, and a raise reads only those once
    // it has begun.
    std::vector<Declaration> declarations;
    std::uint64_t nextToken = 1;
};

// ---- templates ------------------------------------------------------------------------------

namespace detail {

template <class Method>
struct MemberSignal {
    using type = void;
};
template <class R, class C, class A>
struct MemberSignal<R (C::*)(A)> {
    using type = std::remove_cvref_t<A>;
};
template <class R, class C, class A>
struct MemberSignal<R (C::*)(A) const> {
    using type = std::remove_cvref_t<A>;
};
template <class R, class C, class A>
struct MemberSignal<R (C::*)(A) noexcept> {
    using type = std::remove_cvref_t<A>;
};
template <class R, class C, class A>
struct MemberSignal<R (C::*)(A) const noexcept> {
    using type = std::remove_cvref_t<A>;
};

template <class S, class Method>
using SignalOf = std::conditional_t<std::is_same_v<S, DeduceSignal>, typename MemberSignal<Method>::type, S>;

}  // namespace detail

template <class S>
void SignalBus::Declare() {
    DeclareKey(detail::SignalKey<S>(), &TypeName<S>);
}

template <class S>
bool SignalBus::IsDeclared() const {
    const std::size_t key = detail::SignalKey<S>();
    return key < declarations.size() && declarations[key].name != nullptr;
}

template <class S>
[[gnu::always_inline]] inline void SignalBus::Fire(const S& signal) {
    // Inlined into the caller, with the declaration's look-up: firing is the bus's hot
    // path, and a call of its own costs a one-subscriber fire a third of its time.
    const std::size_t key = detail::SignalKey<S>();
    Declaration* declaration = key < declarations.size() ? &declarations[key] : nullptr;
    if (declaration == nullptr || declaration->name == nullptr) [[unlikely]] {
        Find(key, &TypeName<S>, "fire");  // throws SignalNotDeclared
    }
    declaration->event.Raise(&signal);
}

template <class S, class Object, class MemberFunction>
void SignalBus::Subscribe(Object& object, MemberFunction method) {
    using Signal = detail::SignalOf<S, MemberFunction>;
    static_assert(
        !std::is_void_v<Signal>,
        "Platform::DI::SignalBus: name the signal type of a method without parameters: Subscribe<S>(...)");
    static_assert(std::is_member_function_pointer_v<MemberFunction>,
                  "Platform::DI::SignalBus: Subscribe(object, method) takes a member function");
    Object* target = &object;
    Call call;
    if constexpr (std::is_invocable_v<MemberFunction, Object&, const Signal&>) {
        call = Call(
            [target, method](const void* signal) { (target->*method)(*static_cast<const Signal*>(signal)); });
    } else {
        static_assert(std::is_invocable_v<MemberFunction, Object&>,
                      "Platform::DI::SignalBus: the method must take the signal (const S&) or nothing");
        call = Call([target, method](const void*) { (target->*method)(); });
    }
    AddMember(detail::SignalKey<Signal>(), &TypeName<Signal>,
              detail::MemberIdentity::Of(static_cast<const void*>(&object), method), std::move(call));
}

template <class S, class Object, class MemberFunction>
void SignalBus::Unsubscribe(Object& object, MemberFunction method) {
    using Signal = detail::SignalOf<S, MemberFunction>;
    static_assert(
        !std::is_void_v<Signal>,
        "Platform::DI::SignalBus: name the signal type of a method without parameters: Unsubscribe<S>(...)");
    RemoveMember(detail::SignalKey<Signal>(), &TypeName<Signal>,
                 detail::MemberIdentity::Of(static_cast<const void*>(&object), method));
}

template <class S, class Callback>
SignalBus::Token SignalBus::Subscribe(Callback&& callback) {
    using F = std::decay_t<Callback>;
    Call call;
    if constexpr (std::is_invocable_v<F&, const S&>) {
        call = Call([f = F(std::forward<Callback>(callback))](const void* signal) mutable {
            f(*static_cast<const S*>(signal));
        });
    } else {
        static_assert(std::is_invocable_v<F&>,
                      "Platform::DI::SignalBus: the callback must take the signal (const S&) or nothing");
        call = Call([f = F(std::forward<Callback>(callback))](const void*) mutable { f(); });
    }
    const std::size_t key = detail::SignalKey<S>();
    return Token(key, AddCallable(key, &TypeName<S>, std::move(call)));
}

template <class S>
std::size_t SignalBus::SubscriberCount() const {
    return Find(detail::SignalKey<S>(), &TypeName<S>, "count the subscribers of").subscriptions.size();
}

}  // namespace Platform::DI
