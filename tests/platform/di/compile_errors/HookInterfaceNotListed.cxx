// expect: derives from a container hook interface
#include "platform/di/Container.h"
struct IUpdatable {
    virtual ~IUpdatable() = default;
};
struct Controller : IUpdatable, Platform::DI::IInitializable {
    using Interfaces = Platform::DI::Types<IUpdatable>;  // forgot IInitializable
    void Initialize() override {}
};
void Build(Platform::DI::Container& container) {
    container.BindInterfacesTo<Controller>().AsSingle();
}
