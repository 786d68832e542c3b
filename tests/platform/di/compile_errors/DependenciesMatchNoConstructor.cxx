// expect: the class's Dependencies do not match any of its constructors
#include "platform/di/Container.h"
struct Signals {};
struct Loop {};
struct Consumer {
    using Dependencies = Platform::DI::Types<Signals&>;
    Consumer(Signals&, Loop&) {}
};
void Build(Platform::DI::Container& container) {
    container.Bind<Consumer>().AsSingle();
}
