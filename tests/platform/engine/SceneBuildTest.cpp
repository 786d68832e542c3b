#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "support/EngineFixture.h"
#include "support/TemplateBuilder.h"

namespace {

using Platform::GameObject;
using Support::MakeTemplate;

std::vector<std::string>* journal = nullptr;

// Writes its creation hook, and queues a call that writes how many objects of
// the scene exist when it runs.
class Linker : public Platform::Component {
public:
    explicit Linker(std::string tag) : tag_(std::move(tag)) {}

    void QueueLink() {
        gameObject().scene().AfterBuild([this] {
            journal->push_back(tag_ + ":link with " + std::to_string(gameObject().scene().objectCount()));
        });
    }

protected:
    void OnCreated() override { journal->push_back(tag_ + ":created"); }

private:
    std::string tag_;
};

Support::AddComponents AddLinker(std::string tag) {
    return [tag](GameObject& object) { object.AddComponent<Linker>(tag).QueueLink(); };
}

class SceneBuildTest : public Support::EngineTest {
protected:
    void SetUp() override { journal = &calls; }
    void TearDown() override {
        scene().Clear();
        journal = nullptr;
    }
    std::vector<std::string> calls;
};

TEST_F(SceneBuildTest, QueuedCallsRunOnceTheWholeTreeExistsAndBeforeAnyCreationHook) {
    const auto icon = MakeTemplate("Icon", {AddLinker("icon")});
    // A component that instantiates a further tree while the outer one is built:
    // its queued calls wait for the outermost build too.
    const auto window =
        MakeTemplate("Window",
                     {AddLinker("window"),
                      [&icon](GameObject& object) { object.scene().Instantiate(icon, &object.transform()); }},
                     {MakeTemplate("Body", {AddLinker("body")})});

    scene().Instantiate(window);

    EXPECT_EQ(calls, (std::vector<std::string>{"window:link with 3", "icon:link with 3", "body:link with 3",
                                               "window:created", "icon:created", "body:created"}));
}

TEST_F(SceneBuildTest, OutsideABuildACallRunsAtOnceAndCallsQueuedByCallsRunToo) {
    bool ran = false;
    scene().AfterBuild([&] { ran = true; });
    EXPECT_TRUE(ran);

    std::vector<int> order;
    const auto chained = MakeTemplate("Chained", {[&order](GameObject& object) {
                                          Platform::Scene& owner = object.scene();
                                          owner.AfterBuild([&order, &owner] {
                                              order.push_back(1);
                                              owner.AfterBuild([&order] { order.push_back(3); });
                                          });
                                          owner.AfterBuild([&order] { order.push_back(2); });
                                      }});
    scene().Instantiate(chained);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST_F(SceneBuildTest, AFailedBuildLeavesNoObjectsAndNothingOfItRunsWithTheNextBuild) {
    GameObject& parent = scene().CreateObject("Parent");
    const auto failsInBuild = MakeTemplate(
        "Broken", {AddLinker("broken")},
        {MakeTemplate("Child", {[](GameObject&) { throw std::runtime_error("cannot set up"); }})});
    const auto failsInLink = MakeTemplate(
        "BrokenLink", {AddLinker("early"), [](GameObject& object) {
                           object.scene().AfterBuild([] { throw std::runtime_error("no target"); });
                       }});

    EXPECT_THROW(scene().Instantiate(failsInBuild, &parent.transform()), std::runtime_error);
    EXPECT_THROW(scene().Instantiate(failsInLink, &parent.transform()), std::runtime_error);
    EXPECT_EQ(scene().Find("Broken"), nullptr);
    EXPECT_EQ(scene().Find("Child"), nullptr);
    EXPECT_EQ(scene().Find("BrokenLink"), nullptr);
    Step();
    EXPECT_EQ(parent.transform().childCount(), 0u);
    EXPECT_EQ(scene().objectCount(), 1u);

    calls.clear();
    scene().Instantiate(MakeTemplate("Good", {AddLinker("good")}));
    EXPECT_EQ(calls, (std::vector<std::string>{"good:link with 2", "good:created"}));
}

// Clears the scene from its creation hook.
class Clearer : public Platform::Component {
protected:
    void OnCreated() override {
        journal->push_back("clearer:created");
        gameObject().scene().Clear();
    }
};

TEST_F(SceneBuildTest, ACreationHookThatClearsTheSceneEndsTheBuildsCreationsSafely) {
    // The second object's hook would run after the first one's cleared everything.
    const auto tree = MakeTemplate("Root", {[](GameObject& object) { object.AddComponent<Clearer>(); }},
                                   {MakeTemplate("Leaf", {AddLinker("leaf")})});
    scene().Instantiate(tree);
    EXPECT_EQ(calls, (std::vector<std::string>{"leaf:link with 2", "clearer:created"}));
    EXPECT_EQ(scene().objectCount(), 0u);
    Step();
}

}  // namespace
