// expect: name the signal type of a method without parameters
#include "platform/di/SignalBus.h"
struct Listener {
    void Ping() {}
};
void Build(Platform::DI::SignalBus& bus, Listener& listener) {
    bus.Subscribe(listener, &Listener::Ping);
}
