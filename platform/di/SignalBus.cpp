#include "platform/di/SignalBus.h"

#include <algorithm>
#include <string>

namespace Platform::DI {

bool SignalBus::Identity::operator==(const Identity& other) const {
    if (token != 0 || other.token != 0) {
        return token == other.token;
    }
    return object == other.object && method == other.method &&
           sameMethod(methodPointer.get(), other.methodPointer.get());
}

void SignalBus::DeclareType(std::type_index signal, const std::string& name) {
    auto [position, inserted] = declarations.try_emplace(signal, Declaration{&name});
    if (!inserted) {
        throw SignalAlreadyDeclared("Platform::DI::SignalBus: signal '" + name +
                                    "' is declared already; declare each signal type once per bus");
    }
}

SignalBus::Declaration& SignalBus::Find(std::type_index signal, const std::string& name,
                                        const char* operation) {
    auto position = declarations.find(signal);
    if (position == declarations.end()) {
        throw SignalNotDeclared(std::string("Platform::DI::SignalBus: cannot ") + operation + " signal '" +
                                name + "': it is not declared; call Declare<" + name + ">() first");
    }
    return position->second;
}

const SignalBus::Declaration& SignalBus::Find(std::type_index signal, const std::string& name,
                                              const char* operation) const {
    return const_cast<SignalBus*>(this)->Find(signal, name, operation);
}

std::shared_ptr<const SignalBus::List> SignalBus::Snapshot(std::type_index signal, const std::string& name) {
    return Find(signal, name, "fire").subscriptions;
}

void SignalBus::Add(std::type_index signal, const std::string& name,
                    std::shared_ptr<Subscription> subscription) {
    Declaration& declaration = Find(signal, name, "subscribe to");
    const List& current = *declaration.subscriptions;
    const bool present =
        std::any_of(current.begin(), current.end(), [&](const std::shared_ptr<Subscription>& other) {
            return other->identity == subscription->identity;
        });
    if (present) {
        throw SignalAlreadySubscribed(
            "Platform::DI::SignalBus: the callback is already subscribed to signal '" + name +
            "'; a callback (object and member function) subscribes once");
    }
    auto next = std::make_shared<List>(current);
    next->push_back(std::move(subscription));
    declaration.subscriptions = std::move(next);
}

void SignalBus::Remove(std::type_index signal, const std::string& name, const Identity& identity,
                       const char* what) {
    Declaration& declaration = Find(signal, name, "unsubscribe from");
    const List& current = *declaration.subscriptions;
    auto position =
        std::find_if(current.begin(), current.end(),
                     [&](const std::shared_ptr<Subscription>& other) { return other->identity == identity; });
    if (position == current.end()) {
        throw SignalNotSubscribed(std::string("Platform::DI::SignalBus: the ") + what +
                                  " is not subscribed to signal '" + name + "'");
    }
    (*position)->active = false;  // a delivery in progress skips it from now on
    auto next = std::make_shared<List>();
    next->reserve(current.size() - 1);
    for (auto it = current.begin(); it != current.end(); ++it) {
        if (it != position) {
            next->push_back(*it);
        }
    }
    declaration.subscriptions = std::move(next);
}

void SignalBus::Unsubscribe(const Token& token) {
    auto position = declarations.find(token.signal);
    if (token.id == 0 || position == declarations.end()) {
        throw SignalNotSubscribed("Platform::DI::SignalBus: the token names no subscription of this bus");
    }
    Identity identity;
    identity.token = token.id;
    Remove(token.signal, *position->second.name, identity, "token's callback");
}

}  // namespace Platform::DI
