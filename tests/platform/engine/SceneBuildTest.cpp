#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectPath.h"
#include "platform/engine/ObjectTemplate.h"
#include "support/EngineFixture.h"
#include "support/TemplateBuilder.h"

namespace {

using Platform::GameObject;
using Support::MakeTemplate;

std::vector<std::string>* journal = nullptr;

class Noted : public Platform::Component {
public:
    explicit Noted(std::string tag) : tag_(std::move(tag)) {}

protected:
    void OnCreated() override { journal->push_back("created " + tag_); }
    void OnDestroyed() override { journal->push_back("destroyed " + tag_); }

private:
    std::string tag_;
};

class SceneBuildTest : public Support::EngineTest {
protected:
    SceneBuildTest() { journal = &calls; }
    ~SceneBuildTest() override {
        scene().Clear();
        journal = nullptr;
    }

    // A component adder that notes itself and asks to find `path` once the tree is built.
    Support::AddComponents NotedWithLink(std::string tag, std::string path) {
        return [this, tag, path](GameObject& object) {
            object.AddComponent<Noted>(tag);
            object.scene().WhenBuilt([this, &object, tag, path] {
                GameObject* found = Platform::FindByPath(object, path);
                calls.push_back(tag + " finds " + (found != nullptr ? found->name() : "nothing"));
            });
        };
    }

    std::vector<std::string> calls;
};

TEST_F(SceneBuildTest, ActionsRunOnceTheTreeExistsAndBeforeAnyCreationHook) {
    scene().Instantiate(MakeTemplate(
        "Root", {NotedWithLink("root", "Panels/Coin")},
        {MakeTemplate("Panels", {}, {MakeTemplate("Coin", {NotedWithLink("coin", "")})})}));

    EXPECT_EQ(calls, (std::vector<std::string>{"root finds Coin", "coin finds Coin", "created root",
                                               "created coin"}));
}

TEST_F(SceneBuildTest, OutsideABuildAnActionRunsAtOnce) {
    bool ran = false;
    scene().WhenBuilt([&] { ran = true; });
    EXPECT_TRUE(ran);
}

TEST_F(SceneBuildTest, AFailedBuildRunsNoHookOfItsObjectsAndRemovesThem) {
    const auto failing = [](GameObject& object) {
        object.scene().WhenBuilt([] { throw std::runtime_error("no such object"); });
    };
    EXPECT_THROW(scene().Instantiate(MakeTemplate("Broken", {[](GameObject& object) {
                                                      object.AddComponent<Noted>("broken");
                                                  }},
                                                  {MakeTemplate("Child", {failing})})),
                 std::runtime_error);
    EXPECT_THROW(scene().Instantiate(MakeTemplate("Half", {[](GameObject& object) {
                                                      object.AddComponent<Noted>("half");
                                                  }},
                                                  {MakeTemplate("Bad", {[](GameObject&) {
                                                       throw std::runtime_error("bad data");
                                                   }})})),
                 std::runtime_error);

    scene().Instantiate(MakeTemplate("Fine", {[](GameObject& object) { object.AddComponent<Noted>("fine"); }}));
    EXPECT_EQ(calls, (std::vector<std::string>{"created fine"}));
    Step();
    EXPECT_EQ(scene().Find("Broken"), nullptr);
    EXPECT_EQ(scene().Find("Half"), nullptr);
    EXPECT_NE(scene().Find("Fine"), nullptr);
}

}  // namespace
