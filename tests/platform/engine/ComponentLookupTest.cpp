#include <gtest/gtest.h>

#include "platform/engine/ComponentClass.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"

namespace {

using Platform::Component;
using Platform::ComponentClass;
using Platform::GameObject;

// Classes of these tests only, so that the records they fill start empty.
class Shape : public Component {};
class Circle : public Shape {};
class Label : public Component {};
// An interface that is not a component, placed after the component base, so
// that an object's interface part does not sit at its start.
class Clickable {
public:
    virtual ~Clickable() = default;
    int clicks = 0;
};
class PaddedButton : public Component, public Clickable {
public:
    double padding = 1.0;
};
class OtherButton : public Label, public Clickable {};

class ComponentLookupTest : public ::testing::Test {
protected:
    Platform::Scene scene;
};

TEST_F(ComponentLookupTest, ALookupFindsADerivedComponentAndNotAnUnrelatedOne) {
    // Asked twice each: once through dynamic_cast, once from the kept answer.
    for (int round = 0; round < 2; ++round) {
        GameObject& object = scene.CreateObject("o");
        auto& label = object.AddComponent<Label>();
        auto& circle = object.AddComponent<Circle>();
        EXPECT_EQ(object.GetComponent<Shape>(), &circle) << "round " << round;
        EXPECT_EQ(object.GetComponent<Circle>(), &circle) << "round " << round;
        EXPECT_EQ(object.GetComponent<Label>(), &label) << "round " << round;
        EXPECT_EQ(object.GetComponent<Component>(), &label) << "round " << round;
        EXPECT_EQ(object.GetComponent<Clickable>(), nullptr) << "round " << round;
        EXPECT_EQ(object.GetComponents<Shape>(), (std::vector<Shape*>{&circle})) << "round " << round;
    }
}

TEST_F(ComponentLookupTest, AnAnswerKeptForOneClassIsNotGivenForAnother) {
    GameObject& first = scene.CreateObject("first");
    first.AddComponent<Circle>();
    ASSERT_NE(first.GetComponent<Shape>(), nullptr);
    // Label was never asked about as a Shape: its own answer is no.
    GameObject& second = scene.CreateObject("second");
    second.AddComponent<Label>();
    EXPECT_EQ(second.GetComponent<Shape>(), nullptr);
    EXPECT_EQ(second.GetComponent<Circle>(), nullptr);
}

TEST_F(ComponentLookupTest, AnInterfaceLookupGivesTheInterfacePartOfEachObject) {
    GameObject& object = scene.CreateObject("o");
    auto& padded = object.AddComponent<PaddedButton>();
    auto& other = object.AddComponent<OtherButton>();
    for (int round = 0; round < 2; ++round) {
        const std::vector<Clickable*> found = object.GetComponents<Clickable>();
        ASSERT_EQ(found.size(), 2u);
        EXPECT_EQ(found[0], static_cast<Clickable*>(&padded)) << "round " << round;
        EXPECT_EQ(found[1], static_cast<Clickable*>(&other)) << "round " << round;
    }
    // A second object of the class: the kept distance lands on its own part.
    GameObject& again = scene.CreateObject("again");
    auto& next = again.AddComponent<PaddedButton>();
    again.GetComponent<Clickable>()->clicks = 3;
    EXPECT_EQ(next.clicks, 3);
    EXPECT_EQ(padded.clicks, 0);
}

TEST_F(ComponentLookupTest, AComponentBeingDestroyedIsNotFound) {
    GameObject& object = scene.CreateObject("o");
    auto& first = object.AddComponent<Circle>();
    auto& second = object.AddComponent<Circle>();
    ASSERT_EQ(object.GetComponent<Shape>(), &first);
    scene.Destroy(first);
    EXPECT_EQ(object.GetComponent<Shape>(), &second);
    scene.Destroy(second);
    EXPECT_EQ(object.GetComponent<Shape>(), nullptr);
}

TEST_F(ComponentLookupTest, AnAnswerFollowsEveryChangeOfTheObjectsComponents) {
    // Each step asks again right after the change, so a kept answer would show.
    GameObject& object = scene.CreateObject("o");
    EXPECT_EQ(object.GetComponent<Shape>(), nullptr);
    auto& first = object.AddComponent<Circle>();
    EXPECT_EQ(object.GetComponent<Shape>(), &first) << "after an add to an object that had none";
    EXPECT_EQ(object.GetComponent<const Shape>(), &first) << "asked as const";
    scene.Destroy(first);
    EXPECT_EQ(object.GetComponent<Shape>(), nullptr) << "after its destruction";
    auto& second = object.AddComponent<Circle>();
    EXPECT_EQ(object.GetComponent<Shape>(), &second) << "after another add";
    scene.Destroy(object);
    EXPECT_EQ(object.GetComponent<Shape>(), nullptr) << "after the object's destruction";
}

TEST_F(ComponentLookupTest, AClassRecordAsksTheRuntimeOncePerClassAskedAbout) {
    class Square : public Shape {};
    GameObject& object = scene.CreateObject("o");
    object.AddComponent<Square>();
    ComponentClass& record = ComponentClass::Of<Square>();
    for (int i = 0; i < 3; ++i) {
        EXPECT_NE(object.GetComponent<Shape>(), nullptr);
        EXPECT_NE(object.GetComponent<const Shape>(), nullptr);
        EXPECT_EQ(object.GetComponent<Label>(), nullptr);
    }
    EXPECT_EQ(record.answerCount(), 2u);
}

}  // namespace
