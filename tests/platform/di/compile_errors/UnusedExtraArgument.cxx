// expect: an extra argument matches no constructor
#include "platform/di/Container.h"
struct Signals {};
struct Consumer {
    using Dependencies = Platform::DI::Types<Signals&>;
    explicit Consumer(Signals&) {}
};
void Build(Platform::DI::Container& container) {
    container.Instantiate<Consumer>(42);
}
