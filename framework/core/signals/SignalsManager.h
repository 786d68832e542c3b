#pragma once

#include <utility>

#include "platform/di/SignalBus.h"
#include "platform/di/Types.h"

namespace Modules::Signals {

// The game's typed signals: a thin face over the container's signal bus. A
// signal type is declared once before it is subscribed to or fired; delivery is
// synchronous, in subscription order. The bus's errors reach the caller.
class SignalsManager {
public:
    using Dependencies = Platform::DI::Types<Platform::DI::SignalBus&>;
    using Token = Platform::DI::SignalBus::Token;

    explicit SignalsManager(Platform::DI::SignalBus& signalBus) : signalBus_(signalBus) {}

    template <class T>
    void DeclareSignal() {
        signalBus_.Declare<T>();
    }

    template <class T>
    void Fire(const T& signal) {
        signalBus_.Fire(signal);
    }

    // A member callback taking the signal or nothing; (object, method) is its identity.
    template <class T, class Object, class Method>
    void Subscribe(Object& object, Method method) {
        signalBus_.Subscribe<T>(object, method);
    }
    template <class T, class Object, class Method>
    void Unsubscribe(Object& object, Method method) {
        signalBus_.Unsubscribe<T>(object, method);
    }

    // A callable taking the signal or nothing; the token is its identity.
    template <class T, class Callback>
    [[nodiscard]] Token Subscribe(Callback&& callback) {
        return signalBus_.Subscribe<T>(std::forward<Callback>(callback));
    }
    void Unsubscribe(const Token& token) { signalBus_.Unsubscribe(token); }

private:
    Platform::DI::SignalBus& signalBus_;
};

}  // namespace Modules::Signals
