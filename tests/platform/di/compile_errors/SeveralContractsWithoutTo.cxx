// expect: the binding's class does not derive from one of its contracts
#include "platform/di/Container.h"
struct IUpdatable {
    virtual ~IUpdatable() = default;
};
struct IExecutable {
    virtual ~IExecutable() = default;
};
// IUpdatable is not an IExecutable: the two contracts need a class named with To<U>().
void Build(Platform::DI::Container& container) {
    container.Bind<IUpdatable, IExecutable>().AsSingle();
}
