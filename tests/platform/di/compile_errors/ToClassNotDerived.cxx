// expect: the binding's class does not derive from one of its contracts
#include "platform/di/Container.h"
struct IUpdatable {
    virtual ~IUpdatable() = default;
};
struct Unrelated {};
void Build(Platform::DI::Container& container) {
    container.Bind<IUpdatable>().To<Unrelated>().AsSingle();
}
