#include "platform/input/Collider.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/input/ColliderRaycast.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/PointerEvents.h"
#include "support/EngineFixture.h"

namespace {

using Platform::Collider;
using Platform::GameObject;
using Platform::Vec2;
namespace UI = Platform::UI;

class PressLog : public Platform::Component, public UI::IPointerDownHandler {
public:
    PressLog(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
    void OnPointerDown(const UI::PointerEvent& event) override {
        log_.push_back(name_ + " at " + std::to_string(static_cast<int>(event.worldPosition.x)) + "," +
                       std::to_string(static_cast<int>(event.screenPosition.x)));
    }

private:
    std::vector<std::string>& log_;
    std::string name_;
};

class ColliderTest : public Support::EngineTest {
protected:
    Collider& Box(const std::string& name, Vec2 size, Platform::Vec3 position = {},
                  GameObject* parent = nullptr) {
        auto& object = scene().CreateObject(name, parent ? &parent->transform() : nullptr);
        object.transform().SetLocalPosition(position);
        auto& collider = object.AddComponent<Collider>();
        collider.SetBox(size);
        return collider;
    }

    std::vector<std::string> log;
};

struct OverlapCase {
    Platform::ColliderShape shape;
    float rotation;
    Platform::Vec3 scale;
    Vec2 point;
    bool inside;
};

void PrintTo(const OverlapCase& c, std::ostream* out) {
    *out << (c.shape == Platform::ColliderShape::Box ? "box" : "circle") << " turned " << c.rotation << " at "
         << c.point.x << "," << c.point.y;
}

class ColliderShapes : public ::testing::TestWithParam<OverlapCase> {};

TEST_P(ColliderShapes, HoldPointsInTheObjectsOwnSpace) {
    Platform::Engine engine;
    auto& object = engine.scene().CreateObject("Shape");
    object.transform().SetLocalPosition({10, 0, 0});
    object.transform().SetLocalRotation(GetParam().rotation);
    object.transform().SetLocalScale(GetParam().scale);
    auto& collider = object.AddComponent<Collider>();
    if (GetParam().shape == Platform::ColliderShape::Box) {
        collider.SetBox({4, 2});
    } else {
        collider.SetCircle(1);
    }
    EXPECT_EQ(collider.OverlapPoint(GetParam().point), GetParam().inside);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ColliderShapes,
    ::testing::Values(OverlapCase{Platform::ColliderShape::Box, 0, {1, 1, 1}, {11.9f, 0.9f}, true},
                      OverlapCase{Platform::ColliderShape::Box, 0, {1, 1, 1}, {10, 1.1f}, false},
                      // Turned a quarter: the long side stands up.
                      OverlapCase{Platform::ColliderShape::Box, 90, {1, 1, 1}, {10, 1.9f}, true},
                      OverlapCase{Platform::ColliderShape::Box, 90, {1, 1, 1}, {11.5f, 0}, false},
                      OverlapCase{Platform::ColliderShape::Box, 0, {2, 2, 1}, {13.9f, 1.9f}, true},
                      OverlapCase{Platform::ColliderShape::Box, 0, {0, 1, 1}, {10, 0}, false},
                      OverlapCase{Platform::ColliderShape::Circle, 0, {1, 1, 1}, {10.7f, 0.7f}, true},
                      OverlapCase{Platform::ColliderShape::Circle, 0, {1, 1, 1}, {10.8f, 0.8f}, false},
                      OverlapCase{Platform::ColliderShape::Circle, 0, {3, 3, 1}, {12.9f, 0}, true}));

TEST_F(ColliderTest, ThePressGoesToTheTopmostColliderByDrawingOrderThenNearnessThenAge) {
    auto& back = Box("back", {10, 10}, {0, 0, 0});
    back.gameObject().AddComponent<PressLog>(log, "back");
    auto& near = Box("near", {10, 10}, {0, 0, -1});
    near.gameObject().AddComponent<PressLog>(log, "near");
    auto& younger = Box("younger", {10, 10}, {0, 0, -1});
    younger.gameObject().AddComponent<PressLog>(log, "younger");
    EXPECT_EQ(Platform::OverlapPointAll(scene(), {1, 1}), (std::vector<Collider*>{&younger, &near, &back}));

    // A world renderer drawn later puts its object on top, whatever its z.
    back.gameObject().AddComponent<Platform::SpriteRenderer>().SetSortingOrder(5);
    EXPECT_TRUE(Platform::DeliverColliderPointerDown(scene(), {1, 1}, {300, 400}));
    EXPECT_EQ(log, (std::vector<std::string>{"back at 1,300"}));
}

TEST_F(ColliderTest, APressClimbsToTheFirstObjectWithAnEnabledHandlerAndEveryHandlerThereGetsIt) {
    auto& character = scene().CreateObject("character");
    character.AddComponent<PressLog>(log, "first");
    character.AddComponent<PressLog>(log, "second");
    auto& body = Box("body", {2, 2}, {}, &character);
    auto& muted = body.gameObject().AddComponent<PressLog>(log, "muted");
    muted.SetEnabled(false);

    EXPECT_TRUE(Platform::DeliverColliderPointerDown(scene(), {0, 0}, {0, 0}));
    EXPECT_EQ(log, (std::vector<std::string>{"first at 0,0", "second at 0,0"}));
}

TEST_F(ColliderTest, CollidersThatAreOffOrHaveNoHandlerTakeNothing) {
    auto& lonely = Box("lonely", {2, 2});
    EXPECT_FALSE(Platform::DeliverColliderPointerDown(scene(), {0, 0}, {0, 0}));

    lonely.gameObject().AddComponent<PressLog>(log, "lonely");
    lonely.SetEnabled(false);
    EXPECT_EQ(Platform::OverlapPoint(scene(), {0, 0}), nullptr);
    lonely.SetEnabled(true);
    lonely.gameObject().SetActive(false);
    EXPECT_FALSE(Platform::DeliverColliderPointerDown(scene(), {0, 0}, {0, 0}));
    EXPECT_TRUE(log.empty());
}

}  // namespace
