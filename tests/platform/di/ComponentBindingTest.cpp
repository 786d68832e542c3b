// A binding whose object is a new component added to a given scene object, then injected: with a
// stand-in scene object, then with the engine's own.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/di/Container.h"
#include "platform/engine/Scene.h"

namespace {

using Platform::DI::Container;
using Platform::DI::Fields;
using Platform::DI::IInitializable;
using Platform::DI::Method;
using Platform::DI::Types;

// A stand-in for the engine's scene object: owns its components, runs a creation hook
// ("Awake") inside AddComponent, as the engine does.
class FakeComponent {
public:
    // Components are held and deleted through base pointers, so the destructor has to be virtual.
    // It also makes the dynamic_cast in the tests possible.
    virtual ~FakeComponent() = default;
    virtual void Awake() {}
};

class FakeSceneObject {
public:
    // Returns a reference to a component that the scene object already owns. The caller must not
    // delete it.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        // Taken before the pointer is moved into the list. The component itself stays where it is
        // on the heap, so the reference remains valid even when the vector grows.
        T& added = *component;
        components.push_back(std::move(component));
        // Runs before the caller gets the component, so nothing can have been injected yet and
        // injected pointers are still null inside the hook.
        added.Awake();
        return added;
    }
    std::vector<std::unique_ptr<FakeComponent>> components;
};

class States {};
class Loop {};

// Logs its own life cycle in events, so a test can compare the order of hook, injection and
// initialisation with one expected list.
class GameManagerLike : public FakeComponent, public IInitializable {
public:
    using Interfaces = Types<IInitializable>;

    void Awake() override { events.push_back("awake"); }
    void Construct(States& stateMachine, Loop& frameLoop) {
        events.push_back("construct");
        this->states = &stateMachine;
        this->loop = &frameLoop;
    }
    using InjectMethod = Method<&GameManagerLike::Construct>;
    void Initialize() override { events.push_back("initialize"); }

    std::vector<std::string> events;
    // Pointers, not references: the component is constructed without arguments and gets its
    // dependencies only when Construct runs.
    States* states = nullptr;
    Loop* loop = nullptr;
};

class WithFieldsAndExtra : public FakeComponent {
public:
    // No test binds an int, so the value has to come from the extra arguments given to
    // FromNewComponentOn.
    void Construct(int value) { this->number = value; }
    States* states = nullptr;
    int number = 0;
    using InjectFields = Fields<&WithFieldsAndExtra::states>;
    using InjectMethod = Method<&WithFieldsAndExtra::Construct>;
};

TEST(NewComponentBinding, AddsTheComponentToTheGivenObjectAndInjectsItAfterItsCreationHook) {
    FakeSceneObject gameContainer;
    Container container;
    container.Bind<States>().AsSingle();
    container.Bind<Loop>().AsSingle();
    container.Bind<GameManagerLike>().FromNewComponentOn(gameContainer).AsSingle();
    // The binding is not eager and Start is not called, so this first request is what adds the
    // component.
    GameManagerLike& manager = container.Resolve<GameManagerLike>();
    ASSERT_EQ(gameContainer.components.size(), 1u);
    EXPECT_EQ(gameContainer.components.front().get(), &manager);
    // Without "initialize" in the list: resolving injects the object but does not run its
    // Initialize hook, which belongs to Start.
    EXPECT_EQ(manager.events, (std::vector<std::string>{"awake", "construct"}));
    EXPECT_EQ(manager.states, &container.Resolve<States>());
    EXPECT_EQ(manager.loop, &container.Resolve<Loop>());
}

TEST(NewComponentBinding, IsAddedOnceForASingleBinding) {
    FakeSceneObject object;
    Container container;
    container.Bind<States>().AsSingle();
    container.Bind<Loop>().AsSingle();
    container.Bind<GameManagerLike>().FromNewComponentOn(object).AsSingle();
    EXPECT_EQ(&container.Resolve<GameManagerLike>(), &container.Resolve<GameManagerLike>());
    // The second request reuses the component. A repeated AddComponent would leave two in the
    // list.
    EXPECT_EQ(object.components.size(), 1u);
}

TEST(NewComponentBinding, EagerIsAddedAtStartAndItsHooksRun) {
    FakeSceneObject object;
    Container container;
    container.Bind<States>().AsSingle();
    container.Bind<Loop>().AsSingle();
    container.BindInterfacesAndSelfTo<GameManagerLike>().FromNewComponentOn(object).AsSingle().Eager();
    // Even an eager binding adds nothing while it is being declared. The component appears only at
    // Start.
    EXPECT_TRUE(object.components.empty());
    container.Start();
    ASSERT_EQ(object.components.size(), 1u);
    // The events are read after Start. This Resolve returns the existing component and adds no
    // further entry.
    EXPECT_EQ(container.Resolve<GameManagerLike>().events,
              (std::vector<std::string>{"awake", "construct", "initialize"}));
}

TEST(NewComponentBinding, FillsFieldsAndMatchesExtraArgumentsToTheInjectMethod) {
    FakeSceneObject object;
    Container container;
    container.Bind<States>().AsSingle();
    // The 5 is matched by type to Construct's int parameter, while the states field is filled from
    // the container.
    container.Bind<WithFieldsAndExtra>().FromNewComponentOn(object, 5).AsSingle();
    WithFieldsAndExtra& component = container.Resolve<WithFieldsAndExtra>();
    EXPECT_EQ(component.states, &container.Resolve<States>());
    EXPECT_EQ(component.number, 5);
}

TEST(NewComponentBinding, LeavesTheComponentToItsObjectWhenTheContainerIsFreed) {
    // Lives outside the inner block, so it is still there after the container has been destroyed.
    FakeSceneObject object;
    {
        Container container;
        container.Bind<States>().AsSingle();
        container.Bind<WithFieldsAndExtra>().FromNewComponentOn(object, 1).AsSingle().Eager();
        container.Start();
    }
    // Had the container deleted the component as one of its own, the scene object would now hold a
    // dangling pointer.
    ASSERT_EQ(object.components.size(), 1u);
    EXPECT_NE(dynamic_cast<WithFieldsAndExtra*>(object.components.front().get()), nullptr);
}

}  // namespace

// The same binding form with the engine's own scene object.
namespace {

class EngineManager : public Platform::Component, public IInitializable {
public:
    using Interfaces = Types<IInitializable>;
    // The second parameter is not kept, but its type still makes Loop a dependency, so the test
    // has to bind it.
    void Construct(States& stateMachine, Loop&) {
        events.push_back("construct");
        this->states = &stateMachine;
    }
    using InjectMethod = Method<&EngineManager::Construct>;
    void Initialize() override { events.push_back("initialize"); }

    std::vector<std::string> events;
    States* states = nullptr;

protected:
    void OnCreated() override { events.push_back("created"); }
};

TEST(NewComponentBinding, OnTheEnginesSceneObjectIsOwnedByItAndInjectedAfterItsCreationHook) {
    Platform::Scene scene;
    Platform::GameObject& gameContainer = scene.CreateObject("GameContainer");
    Container container;
    container.Bind<States>().AsSingle();
    container.Bind<Loop>().AsSingle();
    container.BindInterfacesAndSelfTo<EngineManager>().FromNewComponentOn(gameContainer).AsSingle().Eager();
    container.Start();
    // Asks the scene object and not the container, which shows that the component really was
    // attached to it.
    EngineManager* component = gameContainer.GetComponent<EngineManager>();
    ASSERT_NE(component, nullptr);
    EXPECT_EQ(component, &container.Resolve<EngineManager>());
    EXPECT_EQ(component->states, &container.Resolve<States>());
    EXPECT_EQ(component->events, (std::vector<std::string>{"created", "construct", "initialize"}));
    container.Dispose();
    // Disposing the container leaves the component attached at the same address, because the scene
    // object owns it.
    EXPECT_EQ(gameContainer.GetComponent<EngineManager>(), component);
}

}  // namespace
