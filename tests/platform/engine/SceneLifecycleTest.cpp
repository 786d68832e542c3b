#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "support/EngineFixture.h"

namespace {

using Platform::Component;
using Platform::GameObject;

std::vector<std::string>* journal = nullptr;

class Recorder : public Component {
public:
    explicit Recorder(std::string tag) : tag_(std::move(tag)) {}

protected:
    void OnCreated() override { Write("created"); }
    void OnFirstFrame() override { Write("first"); }
    void OnFixedUpdate() override { Write("fixed"); }
    void OnUpdate() override { Write("update"); }
    void OnAfterFrame() override { Write("after"); }
    void OnDestroyed() override { Write("destroyed"); }

private:
    void Write(const char* what) { journal->push_back(tag_ + ":" + what); }
    std::string tag_;
};

class SceneLifecycleTest : public Support::EngineTest {
protected:
    void SetUp() override { journal = &calls; }
    void TearDown() override {
        scene().Clear();
        journal = nullptr;
    }
    std::vector<std::string> calls;
};

TEST_F(SceneLifecycleTest, HooksRunInCreationFirstFrameUpdateAfterFrameOrder) {
    GameObject& object = scene().CreateObject("hero");
    object.AddComponent<Recorder>("a");
    EXPECT_EQ(calls, (std::vector<std::string>{"a:created"}));

    engine.clock().fixedDeltaTime = kFrame;
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"a:created", "a:first", "a:fixed", "a:update", "a:after"}));
}

TEST_F(SceneLifecycleTest, DestroyTakesEffectAtTheEndOfTheFrameAndHandlesTellItIsGone) {
    GameObject& object = scene().CreateObject("hero");
    auto& recorder = object.AddComponent<Recorder>("a");
    auto objectHandle = object.GetHandle();
    auto componentHandle = recorder.GetHandle<Recorder>();
    engine.clock().fixedDeltaTime = 0.0f;
    Step();
    calls.clear();

    scene().Destroy(object);
    EXPECT_TRUE(objectHandle.IsAlive());
    EXPECT_TRUE(object.IsDestroying());
    EXPECT_EQ(scene().Find("hero"), nullptr);
    scene().DestroyPending();

    EXPECT_EQ(calls, (std::vector<std::string>{"a:destroyed"}));
    EXPECT_FALSE(objectHandle.IsAlive());
    EXPECT_FALSE(componentHandle.IsAlive());
    EXPECT_EQ(componentHandle.Get(), nullptr);
    EXPECT_THROW(*objectHandle, Platform::DestroyedObjectError);
}

TEST_F(SceneLifecycleTest, AnObjectDestroyedDuringTheFrameStillFinishesThatFrameWithoutUpdates) {
    GameObject& object = scene().CreateObject("hero");
    object.AddComponent<Recorder>("a");
    engine.clock().fixedDeltaTime = 0.0f;
    Step();
    calls.clear();
    scene().Destroy(object);
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"a:destroyed"}));
    EXPECT_EQ(scene().objectCount(), 0u);
}

TEST_F(SceneLifecycleTest, DestroyingAParentDestroysItsChildren) {
    GameObject& parent = scene().CreateObject("parent");
    GameObject& child = scene().CreateObject("child", &parent.transform());
    child.AddComponent<Recorder>("child");
    auto childHandle = child.GetHandle();
    scene().Destroy(parent);
    scene().DestroyPending();
    EXPECT_FALSE(childHandle.IsAlive());
    EXPECT_EQ(calls.back(), "child:destroyed");
}

TEST_F(SceneLifecycleTest, InactiveObjectsAreCreatedOnActivationAndGetNoFrameCalls) {
    GameObject& parent = scene().CreateObject("parent");
    parent.SetActive(false);
    GameObject& child = scene().CreateObject("child", &parent.transform());
    child.AddComponent<Recorder>("c");
    EXPECT_TRUE(child.activeSelf());
    EXPECT_FALSE(child.activeInHierarchy());
    engine.clock().fixedDeltaTime = 0.0f;
    Step(2);
    EXPECT_TRUE(calls.empty());

    parent.SetActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"c:created"}));
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"c:created", "c:first", "c:update", "c:after"}));
}

TEST_F(SceneLifecycleTest, DisabledComponentsAreSkippedButStillDestroyed) {
    GameObject& object = scene().CreateObject("hero");
    auto& recorder = object.AddComponent<Recorder>("a");
    recorder.SetEnabled(false);
    engine.clock().fixedDeltaTime = 0.0f;
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"a:created"}));
    scene().Destroy(recorder);
    Step();
    EXPECT_EQ(calls.back(), "a:destroyed");
    EXPECT_EQ(object.componentCount(), 0u);
}

TEST_F(SceneLifecycleTest, ComponentsAddedDuringAnUpdateStartInTheNextFrame) {
    class Spawner : public Component {
    protected:
        void OnUpdate() override {
            if (!spawned_) {
                spawned_ = true;
                gameObject().scene().CreateObject("spawned").AddComponent<Recorder>("s");
            }
        }

    private:
        bool spawned_ = false;
    };
    scene().CreateObject("spawner").AddComponent<Spawner>();
    engine.clock().fixedDeltaTime = 0.0f;
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"s:created"}));
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"s:created", "s:first", "s:update", "s:after"}));
}

TEST_F(SceneLifecycleTest, TemplatesBuildTheWholeTreeBeforeAnyCreationHook) {
    class ChildCounter : public Component {
    public:
        std::size_t childrenSeen = 0;

    protected:
        void OnCreated() override { childrenSeen = transform().childCount(); }
    };
    Platform::ObjectTemplate child;
    child.name = "child";
    child.components.push_back([](GameObject& o) { o.AddComponent<Recorder>("child"); });
    Platform::ObjectTemplate root;
    root.name = "root";
    root.localPosition = {1, 2, 0};
    root.components.push_back([](GameObject& o) { o.AddComponent<ChildCounter>(); });
    root.children = {child, child};

    GameObject& parent = scene().CreateObject("parent");
    GameObject& first = scene().Instantiate(root, &parent.transform());
    GameObject& second = scene().Instantiate(root, &parent.transform());

    EXPECT_NE(&first, &second);
    EXPECT_EQ(parent.transform().childCount(), 2u);
    EXPECT_EQ(first.GetComponent<ChildCounter>()->childrenSeen, 2u);
    EXPECT_EQ(first.transform().localPosition(), (Platform::Vec3{1, 2, 0}));
    EXPECT_EQ(calls,
              (std::vector<std::string>{"child:created", "child:created", "child:created", "child:created"}));
}

TEST_F(SceneLifecycleTest, GetComponentFindsSubclassesInAddedOrder) {
    class Base : public Component {};
    class Derived : public Base {};
    GameObject& object = scene().CreateObject("o");
    auto& derived = object.AddComponent<Derived>();
    object.AddComponent<Base>();
    EXPECT_EQ(object.GetComponent<Base>(), &derived);
    EXPECT_EQ(object.GetComponents<Base>().size(), 2u);
    EXPECT_EQ(object.GetComponent<Recorder>(), nullptr);
}

TEST_F(SceneLifecycleTest, ClearingTheSceneRunsEveryDestructionHook) {
    scene().CreateObject("a").AddComponent<Recorder>("a");
    scene().CreateObject("b").AddComponent<Recorder>("b");
    calls.clear();
    scene().Clear();
    EXPECT_EQ(calls, (std::vector<std::string>{"a:destroyed", "b:destroyed"}));
    EXPECT_EQ(scene().objectCount(), 0u);
}

// When destroyed, destroys another object, or clears the whole scene.
class DestroysOnDestruction : public Component {
public:
    explicit DestroysOnDestruction(GameObject* other) : other_(other) {}

protected:
    void OnDestroyed() override {
        journal->push_back("chain:destroyed");
        if (other_ != nullptr) {
            gameObject().scene().Destroy(*other_);
        } else {
            gameObject().scene().Clear();
        }
    }

private:
    GameObject* other_;
};

TEST_F(SceneLifecycleTest, AnObjectDestroyedByADestructionHookGetsItsOwnHooksInTheSamePass) {
    scene().CreateObject("first").AddComponent<Recorder>("first");
    GameObject& later = scene().CreateObject("later");
    later.AddComponent<Recorder>("later");
    auto laterHandle = later.GetHandle();
    GameObject& chain = scene().CreateObject("chain");
    chain.AddComponent<DestroysOnDestruction>(&later);
    calls.clear();

    scene().Destroy(chain);
    scene().DestroyPending();
    EXPECT_EQ(calls, (std::vector<std::string>{"chain:destroyed", "later:destroyed"}));
    EXPECT_FALSE(laterHandle.IsAlive());
    ASSERT_EQ(scene().objectCount(), 1u);
    EXPECT_EQ(scene().GetObjectAt(0).name(), "first");
}

TEST_F(SceneLifecycleTest, ADestructionHookMayClearTheScene) {
    scene().CreateObject("a").AddComponent<Recorder>("a");
    GameObject& chain = scene().CreateObject("chain");
    chain.AddComponent<DestroysOnDestruction>(nullptr);
    scene().CreateObject("b").AddComponent<Recorder>("b");
    calls.clear();

    scene().Destroy(chain);
    scene().DestroyPending();
    EXPECT_EQ(calls, (std::vector<std::string>{"chain:destroyed", "a:destroyed", "b:destroyed"}));
    EXPECT_EQ(scene().objectCount(), 0u);
}

}  // namespace
