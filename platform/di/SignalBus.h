#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/di/Errors.h"
#include "platform/di/TypeName.h"

namespace Platform::DI {

namespace detail {
struct DeduceSignal {};
}  // namespace detail

// The container's typed signal bus. Signals are plain structs, keyed by their exact type:
//
//     bus.Declare<CurrencySignal>();
//     bus.Subscribe(*this, &FlyingCurrencyAlertController::Callback);   // void Callback(const
//     CurrencySignal&) bus.Fire(CurrencySignal{model, true}); bus.Unsubscribe(*this,
//     &FlyingCurrencyAlertController::Callback);
//
// A signal type is declared once per bus before it is subscribed to or fired. Fire delivers
// synchronously, inside the call, to the callbacks subscribed when it starts, in subscription
// order; a callback unsubscribed by an earlier one during that delivery is skipped, one
// subscribed during it is not called until the next Fire. An exception from a callback ends the
// delivery and reaches the caller of Fire. Failures throw the SignalError types of Errors.h.
class SignalBus {
public:
    // Identifies a subscription made with a callable (a lambda); Unsubscribe(token) removes it.
    class Token {
    public:
        Token() = default;
        bool operator==(const Token&) const = default;

    private:
        friend class SignalBus;
        Token(std::type_index signalType, std::uint64_t handlerId) : signal(signalType), id(handlerId) {}
        std::type_index signal = typeid(void);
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
    struct Identity {
        const void* object = nullptr;  // member callbacks
        std::type_index method = typeid(void);
        std::shared_ptr<const void> methodPointer;
        bool (*sameMethod)(const void*, const void*) = nullptr;
        std::uint64_t token = 0;  // callable callbacks

        bool operator==(const Identity& other) const;
    };
    struct Subscription {
        Identity identity;
        std::function<void(const void*)> call;
        bool active = true;
    };
    using List = std::vector<std::shared_ptr<Subscription>>;
    struct Declaration {
        const std::string* name;
        std::shared_ptr<const List> subscriptions = std::make_shared<const List>();
    };

    template <class Method>
    static bool SameMethod(const void* a, const void* b) {
        return *static_cast<const Method*>(a) == *static_cast<const Method*>(b);
    }

    void DeclareType(std::type_index signal, const std::string& name);
    Declaration& Find(std::type_index signal, const std::string& name, const char* operation);
    const Declaration& Find(std::type_index signal, const std::string& name, const char* operation) const;
    std::shared_ptr<const List> Snapshot(std::type_index signal, const std::string& name);
    void Add(std::type_index signal, const std::string& name, std::shared_ptr<Subscription> subscription);
    void Remove(std::type_index signal, const std::string& name, const Identity& identity, const char* what);

    std::unordered_map<std::type_index, Declaration> declarations;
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
    DeclareType(typeid(S), TypeName<S>());
}

template <class S>
bool SignalBus::IsDeclared() const {
    return declarations.contains(typeid(S));
}

template <class S>
void SignalBus::Fire(const S& signal) {
    const std::shared_ptr<const List> subscriptions = Snapshot(typeid(S), TypeName<S>());
    for (const std::shared_ptr<Subscription>& subscription : *subscriptions) {
        if (subscription->active) {
            subscription->call(&signal);
        }
    }
}

template <class S, class Object, class MemberFunction>
void SignalBus::Subscribe(Object& object, MemberFunction method) {
    using Signal = detail::SignalOf<S, MemberFunction>;
    static_assert(
        !std::is_void_v<Signal>,
        "Platform::DI::SignalBus: name the signal type of a method without parameters: Subscribe<S>(...)");
    static_assert(std::is_member_function_pointer_v<MemberFunction>,
                  "Platform::DI::SignalBus: Subscribe(object, method) takes a member function");
    auto subscription = std::make_shared<Subscription>();
    subscription->identity.object = static_cast<const void*>(&object);
    subscription->identity.method = typeid(MemberFunction);
    subscription->identity.methodPointer = std::make_shared<const MemberFunction>(method);
    subscription->identity.sameMethod = &SameMethod<MemberFunction>;
    Object* target = &object;
    if constexpr (std::is_invocable_v<MemberFunction, Object&, const Signal&>) {
        subscription->call = [target, method](const void* signal) {
            (target->*method)(*static_cast<const Signal*>(signal));
        };
    } else {
        static_assert(std::is_invocable_v<MemberFunction, Object&>,
                      "Platform::DI::SignalBus: the method must take the signal (const S&) or nothing");
        subscription->call = [target, method](const void*) { (target->*method)(); };
    }
    Add(typeid(Signal), TypeName<Signal>(), std::move(subscription));
}

template <class S, class Object, class MemberFunction>
void SignalBus::Unsubscribe(Object& object, MemberFunction method) {
    using Signal = detail::SignalOf<S, MemberFunction>;
    static_assert(
        !std::is_void_v<Signal>,
        "Platform::DI::SignalBus: name the signal type of a method without parameters: Unsubscribe<S>(...)");
    Identity identity;
    identity.object = static_cast<const void*>(&object);
    identity.method = typeid(MemberFunction);
    identity.methodPointer = std::make_shared<const MemberFunction>(method);
    identity.sameMethod = &SameMethod<MemberFunction>;
    Remove(typeid(Signal), TypeName<Signal>(), identity, "callback");
}

template <class S, class Callback>
SignalBus::Token SignalBus::Subscribe(Callback&& callback) {
    auto subscription = std::make_shared<Subscription>();
    subscription->identity.token = nextToken++;
    using F = std::decay_t<Callback>;
    if constexpr (std::is_invocable_v<F&, const S&>) {
        subscription->call = [f = F(std::forward<Callback>(callback))](const void* signal) mutable {
            f(*static_cast<const S*>(signal));
        };
    } else {
        static_assert(std::is_invocable_v<F&>,
                      "Platform::DI::SignalBus: the callback must take the signal (const S&) or nothing");
        subscription->call = [f = F(std::forward<Callback>(callback))](const void*) mutable { f(); };
    }
    const std::uint64_t id = subscription->identity.token;
    Add(typeid(S), TypeName<S>(), std::move(subscription));
    return Token(typeid(S), id);
}

template <class S>
std::size_t SignalBus::SubscriberCount() const {
    return Find(typeid(S), TypeName<S>(), "count the subscribers of").subscriptions->size();
}

}  // namespace Platform::DI
