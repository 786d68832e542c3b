/*
 * Does the part of the bus that needs no signal type: the header's templates reduce a type to a
 * numeric key and a name function, and the code here works on those. Keys are shared by the whole
 * program, while each bus indexes its own declarations by them, so a slot may exist undeclared.
 * Subscribing stores an identity beside its event connection, and erasing that entry ends the
 * subscription.
 */
#include "platform/di/SignalBus.h"

#include <algorithm>
#include <string>

namespace Platform::DI {

namespace detail {

std::size_t NextSignalKey() {
    static std::atomic<std::size_t> next{0};
    return next.fetch_add(1, std::memory_order_relaxed);
}

std::size_t AssignSignalKey(std::atomic<std::size_t>& keyPlusOne) {
    // Two threads may meet here for the same type: the first number stored wins and the
    // other is left unused.
    std::size_t expected = 0;
    // Stored plus one because zero means unassigned: number 4 is stored as 5 and returned as 4.
    const std::size_t mine = NextSignalKey() + 1;
    if (keyPlusOne.compare_exchange_strong(expected, mine, std::memory_order_relaxed)) {
        return mine - 1;
    }
    // The failed exchange has loaded the winner's value into expected, so both threads return the
    // same key.
    return expected - 1;
}

}  // namespace detail

void SignalBus::DeclareKey(std::size_t key, NameOf name) {
    if (key >= declarations.size()) {
        // A bus whose first declared key is 6 grows to seven slots, 0 to 5 staying nameless.
        // Growth may move the slots, so a reference from Find must not be kept across it.
        declarations.resize(key + 1);
    }
    if (declarations[key].name != nullptr) {
        throw SignalAlreadyDeclared("Platform::DI::SignalBus: signal '" + name() +
                                    "' is declared already; declare each signal type once per bus");
    }
    declarations[key].name = name;
}

SignalBus::Declaration& SignalBus::Find(std::size_t key, NameOf name, const char* operation) {
    if (key >= declarations.size() || declarations[key].name == nullptr) {
        throw SignalNotDeclared(std::string("Platform::DI::SignalBus: cannot ") + operation + " signal '" +
                                name() + "': it is not declared; call Declare<" + name() + ">() first");
    }
    return declarations[key];
}

const SignalBus::Declaration& SignalBus::Find(std::size_t key, NameOf name, const char* operation) const {
    // Valid only while the other overload modifies nothing.
    return const_cast<SignalBus*>(this)->Find(key, name, operation);
}

void SignalBus::AddMember(std::size_t key, NameOf name, const detail::MemberIdentity& member, Call call) {
    Declaration& declaration = Find(key, name, "subscribe to");
    // Token 0 marks a member subscription; callable entries hold an empty identity and are skipped
    // before it is compared.
    const bool present =
        std::any_of(declaration.subscriptions.begin(), declaration.subscriptions.end(),
                    [&](const Subscription& other) { return other.token == 0 && other.member == member; });
    if (present) {
        throw SignalAlreadySubscribed(
            "Platform::DI::SignalBus: the callback is already subscribed to signal '" + name() +
            "'; a callback (object and member function) subscribes once");
    }
    declaration.subscriptions.push_back(Subscription{member, 0, declaration.event.Connect(std::move(call))});
}

std::uint64_t SignalBus::AddCallable(std::size_t key, NameOf name, Call call) {
    Declaration& declaration = Find(key, name, "subscribe to");
    // Counts from 1 across all signals of the bus, leaving 0 to member subscriptions and default
    // tokens.
    const std::uint64_t token = nextToken++;
    declaration.subscriptions.push_back(Subscription{{}, token, declaration.event.Connect(std::move(call))});
    return token;
}

void SignalBus::RemoveMember(std::size_t key, NameOf name, const detail::MemberIdentity& member) {
    Declaration& declaration = Find(key, name, "unsubscribe from");
    auto& subscriptions = declaration.subscriptions;
    // At most one entry can match, since AddMember refuses duplicates.
    const auto position =
        std::find_if(subscriptions.begin(), subscriptions.end(),
                     [&](const Subscription& other) { return other.token == 0 && other.member == member; });
    if (position == subscriptions.end()) {
        throw SignalNotSubscribed("Platform::DI::SignalBus: the callback is not subscribed to signal '" +
                                  name() + "'");
    }
    subscriptions.erase(position);  // its connection goes: a delivery in progress skips it from now on
}

void SignalBus::Unsubscribe(const Token& token) {
    // A default token must be refused here: its id 0 would match a member subscription in the
    // search below.
    if (token.id == 0 || token.signal >= declarations.size() || declarations[token.signal].name == nullptr) {
        throw SignalNotSubscribed("Platform::DI::SignalBus: the token names no subscription of this bus");
    }
    Declaration& declaration = declarations[token.signal];
    auto& subscriptions = declaration.subscriptions;
    const auto position = std::find_if(subscriptions.begin(), subscriptions.end(),
                                       [&](const Subscription& other) { return other.token == token.id; });
    if (position == subscriptions.end()) {
        throw SignalNotSubscribed(
            "Platform::DI::SignalBus: the token's callback is not subscribed to signal '" +
            declaration.name() + "'");
    }
    subscriptions.erase(position);
}

}  // namespace Platform::DI
