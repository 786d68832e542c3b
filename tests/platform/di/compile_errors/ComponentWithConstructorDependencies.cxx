// expect: a component is default-constructed by its scene object
#include "platform/di/Container.h"
struct Signals {};
struct Component {
    using Dependencies = Platform::DI::Types<Signals&>;
    explicit Component(Signals&) {}
};
struct SceneObject {
    template <class T>
    T& AddComponent();
};
void Build(Platform::DI::Container& container, SceneObject& object) {
    container.Bind<Component>().FromNewComponentOn(object).AsSingle();
}
