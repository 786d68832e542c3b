// expect: an entry of the class's Interfaces is not a base class of it
#include "platform/di/Container.h"
struct IUpdatable {
    virtual ~IUpdatable() = default;
};
struct Controller {
    using Interfaces = Platform::DI::Types<IUpdatable>;
};
void Build(Platform::DI::Container& container) {
    container.BindInterfacesTo<Controller>().AsSingle();
}
