// expect: a parameter taken by value is not resolved from the container
#include "platform/di/Container.h"
struct Signals {};
struct Consumer {
    using Dependencies = Platform::DI::Types<Signals>;  // forgot the &
    explicit Consumer(Signals) {}
};
void Build(Platform::DI::Container& container) {
    container.Instantiate<Consumer>();
}
