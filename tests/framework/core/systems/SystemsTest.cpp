/*
 * Checks how entities and systems find each other. An entity is built from a template with its
 * components, and the next Step runs their Execute and offers the entity to the registered
 * systems, which keep an archetype when the components they ask for are there. The registry behind
 * SystemsExtensions is shared by the whole process, so the fixture clears it around each test.
 * SystemAB writes to a shared journal from its hooks, which lets tests compare the order of
 * registering, leaving and disposing. The last two tests need no scene.
 */
#include <string>
#include <vector>

#include "framework/core/systems/Behaviour.h"
#include "framework/core/systems/System.h"
#include "platform/engine/ObjectTemplate.h"
#include "platform/engine/Time.h"
#include "support/EngineFixture.h"

namespace {

using namespace Modules::Systems;

class Entity : public Behaviour<Entity> {};

class ComponentA : public BaseComponent<> {};
// Counts its own life-cycle calls, so a system hook can read how far the component has come at
// that moment. Naming Entity as the parameter gives Behaviour() the entity's type.
class ComponentB : public BaseComponent<Entity> {
public:
    int executions = 0;
    int disposals = 0;
    void Execute() override { ++executions; }
    void Dispose() override { ++disposals; }
};
// No test gives this to an entity, so a system asking for it must stay empty.
class ComponentC : public BaseComponent<> {};
// A ComponentA to the language but not to the component lookup, which goes by exact class.
class DerivedA : public ComponentA {};

// Global so that hooks can write to it without knowing the test. SetUp empties it, because
// clearing the scene in TearDown can add entries.
std::vector<std::string> journal;

class SystemAB : public System<ComponentA, ComponentB> {
public:
    int registrations = 0;

protected:
    void OnRegistered(ComponentA&, ComponentB& b) override {
        ++registrations;
        // Both values are read while the hook runs, so the text records the state at registration
        // and not the state when the test looks at it. A bound entity prints as 1.
        journal.push_back("registered; entity bound: " + std::to_string(b.Behaviour() != nullptr) +
                          ", disposals so far: " + std::to_string(b.disposals));
    }
    void OnUnregistered(ComponentA&, ComponentB& b) override {
        journal.push_back("unregistered; disposals so far: " + std::to_string(b.disposals));
    }
};

class SystemAC : public System<ComponentA, ComponentC> {};

class SystemA : public System<ComponentA> {
public:
    int leaves = 0;

protected:
    // Counts calls of the hook, which need not equal the number of archetypes removed.
    void OnUnregistered(ComponentA&) override { ++leaves; }
};

class SystemsTest : public Support::EngineTest {
protected:
    void SetUp() override {
        SystemsExtensions::Clear();
        journal.clear();
    }
    void TearDown() override {
        // The scene goes first, so entities being destroyed still find the registry in place.
        // Clearing the registry afterwards leaves nothing for the next test.
        scene().Clear();
        SystemsExtensions::Clear();
    }

    // An entity object built the way templates build it: every component
    // first, creation hooks after.
    template <class... Components>
    Entity& MakeEntity(const std::string& key) {
        Platform::ObjectTemplate source;
        source.name = key;
        (source.components.push_back([](Platform::GameObject& o) { o.AddComponent<Components>(); }), ...);
        // The entity component is added last, after those of the pack in their given order. The
        // key is captured by value, so the stored function does not depend on the caller's string.
        source.components.push_back([key](Platform::GameObject& o) { o.AddComponent<Entity>().SetKey(key); });
        return *scene().Instantiate(source).GetComponent<Entity>();
    }
};

TEST_F(SystemsTest, AnEntityJoinsOnlyTheSystemsWhoseComponentsItCarries) {
    auto ab = MakeSystem<SystemAB>();
    auto ac = MakeSystem<SystemAC>();
    MakeEntity<ComponentA, ComponentB>("hero");
    // Creating the entity does not register it; that happens in the frame.
    Step();
    EXPECT_EQ(ab->archetypes().size(), 1u);
    EXPECT_EQ(ab->registrations, 1);
    EXPECT_TRUE(ac->archetypes().empty());
}

TEST_F(SystemsTest, TheEntityRunsItsComponentsExecuteStepBeforeItRegisters) {
    auto ab = MakeSystem<SystemAB>();
    Entity& entity = MakeEntity<ComponentA, ComponentB>("hero");
    auto* b = entity.gameObject().GetComponent<ComponentB>();
    EXPECT_EQ(b->Behaviour(), &entity);
    // The entity is already bound at creation, but Execute waits for the frame.
    EXPECT_EQ(b->executions, 0);
    Step();
    EXPECT_EQ(b->executions, 1);
    EXPECT_EQ(journal, (std::vector<std::string>{"registered; entity bound: 1, disposals so far: 0"}));
}

TEST_F(SystemsTest, ASystemMadeAfterEntitiesReceivesThemInRegistrationOrder) {
    Entity& first = MakeEntity<ComponentA, ComponentB>("first");
    Entity& second = MakeEntity<ComponentA, ComponentB>("second");
    Step();
    // The entities arrive inside MakeSystem, with no further Step. The offering must follow
    // construction, since a virtual call from the base constructor would not reach SystemAB's
    // hook.
    auto ab = MakeSystem<SystemAB>();
    ASSERT_EQ(ab->archetypes().size(), 2u);
    EXPECT_EQ(&ab->archetypes()[0].item1(), first.gameObject().GetComponent<ComponentA>());
    EXPECT_EQ(&ab->archetypes()[1].item1(), second.gameObject().GetComponent<ComponentA>());
    // The derived system's own hook ran for the entities it was offered.
    EXPECT_EQ(ab->registrations, 2);
}

TEST_F(SystemsTest, ComponentsAreFoundByExactClassOnly) {
    auto ab = MakeSystem<SystemAB>();
    Entity& entity = MakeEntity<DerivedA, ComponentB>("hero");
    Step();
    EXPECT_TRUE(ab->archetypes().empty());
    ComponentA* a = nullptr;
    // The wanted class is taken from the pointer's type. Asking for the base class fails although
    // a DerivedA is present.
    EXPECT_FALSE(entity.TryGetComponent(a));
    DerivedA* derived = nullptr;
    EXPECT_TRUE(entity.TryGetComponent(derived));
}

TEST_F(SystemsTest, DestroyingAnEntityLeavesEverySystemBeforeItsComponentsAreDisposed) {
    auto ab = MakeSystem<SystemAB>();
    Entity& entity = MakeEntity<ComponentA, ComponentB>("hero");
    Step();
    scene().Destroy(entity.gameObject());
    Step();
    EXPECT_TRUE(ab->archetypes().empty());
    // Zero disposals at the time of leaving means the hook could still use a live component. With
    // the order reversed it would read 1.
    EXPECT_EQ(journal.back(), "unregistered; disposals so far: 0");
    // An entity left in the registry would be offered to the system made below, after its object
    // is gone.
    EXPECT_EQ(SystemsExtensions::registrableCount(), 0u);

    auto late = MakeSystem<SystemAB>();
    EXPECT_TRUE(late->archetypes().empty());
}

TEST_F(SystemsTest, ADestroyedSystemLeavesTheRegistry) {
    auto ab = MakeSystem<SystemAB>();
    EXPECT_EQ(SystemsExtensions::systemCount(), 1u);
    ab.reset();
    EXPECT_EQ(SystemsExtensions::systemCount(), 0u);
    MakeEntity<ComponentA, ComponentB>("hero");
    // The entity registers in this frame. A registry that still listed the destroyed system would
    // call into freed memory.
    EXPECT_NO_THROW(Step());
}

TEST_F(SystemsTest, RegisteringOneEntityTwiceGivesTwoArchetypesAndOneUnregisterRemovesOne) {
    auto ab = MakeSystem<SystemAB>();
    Entity& entity = MakeEntity<ComponentA, ComponentB>("hero");
    Step();
    // The frame has registered the entity once already. Registering does not look for duplicates,
    // so the system now holds two archetypes of the same components.
    SystemsExtensions::Register(static_cast<IRegistrable&>(entity));
    EXPECT_EQ(ab->archetypes().size(), 2u);
    ab->Unregister(entity);
    EXPECT_EQ(ab->archetypes().size(), 1u);
    // The extra registration was made by hand, so it is taken back by hand before TearDown clears
    // the scene.
    SystemsExtensions::Forget(static_cast<IRegistrable&>(entity));
}

TEST_F(SystemsTest, AOneComponentSystemReportsALeaveEvenWithoutAnArchetype) {
    auto a = MakeSystem<SystemA>();
    Entity& entity = MakeEntity<ComponentA>("hero");
    Step();
    a->Unregister(entity);
    a->Unregister(entity);
    // The second call finds no archetype and still runs the hook. A one-component system's leave
    // hook must therefore cope with repeats.
    EXPECT_EQ(a->leaves, 2);
    EXPECT_TRUE(a->archetypes().empty());
}

TEST_F(SystemsTest, TwoComponentsOfOneClassAreASetUpError) {
    Platform::GameObject& object = scene().CreateObject("broken");
    // While the object is inactive its components can be added without creation hooks running, so
    // the duplicate is met at activation and the throw has one known place.
    object.SetActive(false);
    object.AddComponent<ComponentA>();
    object.AddComponent<ComponentA>();
    object.AddComponent<Entity>();
    EXPECT_THROW(object.SetActive(true), DuplicateComponentError);
}

TEST_F(SystemsTest, RegisteringFromARegistrationHookIsRefused) {
    class Reentrant : public System<ComponentA> {
    protected:
        // Calls back into the registry while it is in the middle of offering an entity, the case
        // it has to refuse.
        void OnRegistered(ComponentA&) override { SystemsExtensions::Register(static_cast<ISystem&>(*this)); }
    };
    // No entity exists yet, so making the system does not run the hook; the refusal falls in the
    // Step below.
    auto system = MakeSystem<Reentrant>();
    MakeEntity<ComponentA>("hero");
    testing::internal::CaptureStderr();
    // The engine catches the exception, reports it on stderr and counts it as a frame failure, so
    // nothing reaches the caller of Step.
    EXPECT_NO_THROW(Step());
    const std::string reported = testing::internal::GetCapturedStderr();
    EXPECT_NE(reported.find("Entity"), std::string::npos)
        << "reported with the failing object's class: " << reported;
    EXPECT_NE(reported.find("from a registration hook"), std::string::npos) << reported;
    EXPECT_EQ(engine.frameFailureCount(), 1u);
    EXPECT_EQ(Platform::Time::FrameCount(), 1) << "the frame went on";
    EXPECT_NO_THROW(Step());
}

TEST_F(SystemsTest, FindFollowsAPathOfKeys) {
    Entity& root = MakeEntity<ComponentA>("root");
    Entity& child = MakeEntity<ComponentA>("child");
    root.SetChildren({&child});
    std::deque<std::string> wrong{"other"};
    EXPECT_EQ(root.Find(wrong), nullptr);
    std::deque<std::string> self{"root"};
    EXPECT_EQ(root.Find(self), &root);
    // A path begins with the key of the entity that is asked, so a child of root is found by two
    // keys. TryGetChild below takes the child's key alone.
    std::deque<std::string> down{"root", "child"};
    EXPECT_EQ(root.Find(down), &child);
    Entity* found = nullptr;
    EXPECT_TRUE(root.TryGetChild("child", found));
    EXPECT_EQ(found, &child);
    EXPECT_FALSE(root.TryGetChild("nobody", found));
}

TEST(ArchetypeTest, UnpacksWithStructuredBindings) {
    int a = 1;
    std::string b = "two";
    Archetype<int, std::string> archetype(a, b);
    auto& [first, second] = archetype;
    EXPECT_EQ(&first, &a);
    // The bindings refer to the original objects and are not copies, so writing through them would
    // change a and b.
    EXPECT_EQ(&second, &b);
    EXPECT_TRUE(archetype.Holds(a, b));
    std::string other = "two";
    // Holds compares identity: the text is equal, but it is another string object.
    EXPECT_FALSE(archetype.Holds(a, other));
}

TEST(ObservableTest, SubscribesOnceAndUnsubscribesEveryDispose) {
    // Adding and removing observables is not open to callers of System, so this subclass passes
    // the calls on.
    class Probe : public System<ComponentA> {
    public:
        void Add(const std::string& key, std::function<void()> s, std::function<void()> u) {
            AddObservable(key, std::move(s), std::move(u));
        }
        void Remove(const std::string& key) { RemoveObservable(key); }
    };
    Probe probe;
    int subscribed = 0;
    int unsubscribed = 0;
    probe.Add(
        "k", [&] { ++subscribed; }, [&] { ++unsubscribed; });
    probe.Add(
        "k", [&] { subscribed += 10; }, [&] {});
    // The second Add finds the key taken and runs nothing; otherwise the total would be 11.
    EXPECT_EQ(subscribed, 1);
    probe.Remove("k");
    probe.Remove("k");
    // The first removal runs the stored function and frees the key, so the second finds nothing to
    // run.
    EXPECT_EQ(unsubscribed, 1);
}

}  // namespace
