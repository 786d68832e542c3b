/*
 * Checks the pointer position that the event system records and its conversion to a world position
 * through the scene's main camera. The position is static, shared by all users of Pointer, so the
 * tests set or read it without holding an instance.
 */
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/ui/CanvasCamera.h"
#include "platform/ui/Pointer.h"
#include "support/UIFixture.h"

namespace {

using Platform::Vec2;
using Platform::Vec3;
using Platform::UI::Pointer;

// A camera that sees one world unit per 100 pixels, centred on its own x offset.
class TestCamera : public Platform::Component, public Platform::UI::ICanvasCamera {
public:
    explicit TestCamera(float offset) : offset_(offset) {}
    Vec3 ScreenToWorldPoint(Vec2 pixel) const override {
        // The z of 7 is there to be dropped: the world position is expected at z 0.
        return {offset_ + pixel.x / 100.0f, pixel.y / 100.0f, 7.0f};
    }

private:
    float offset_;
};

class PointerTest : public Support::UITest {};

TEST_F(PointerTest, EveryPressMoveAndReleaseTheEventSystemIsHandedBecomesThePointersPosition) {
    EXPECT_EQ(Pointer::position(), (Vec2{0.0f, 0.0f}));
    events.PointerDown(scene(), {10.0f, 20.0f});
    // The scene holds no widget here, so recording can't depend on a hit.
    EXPECT_EQ(Pointer::position(), (Vec2{10.0f, 20.0f})) << "also a press that no widget takes";
    events.PointerMove(scene(), {30.0f, 40.0f});
    EXPECT_EQ(Pointer::position(), (Vec2{30.0f, 40.0f}));
    events.PointerUp(scene(), {50.0f, 60.0f});
    EXPECT_EQ(Pointer::position(), (Vec2{50.0f, 60.0f}));
}

TEST_F(PointerTest, TheWorldPositionIsTheFirstLiveCamerasViewAtZZeroOrThePixelWithoutOne) {
    Pointer::SetPosition({200.0f, 300.0f});
    EXPECT_EQ(Pointer::WorldPosition(scene()), (Vec3{200.0f, 300.0f, 0.0f}));

    auto& disabled = scene().CreateObject("Off").AddComponent<TestCamera>(100.0f);
    disabled.SetEnabled(false);
    auto& main = scene().CreateObject("Main").AddComponent<TestCamera>(10.0f);
    scene().CreateObject("Second").AddComponent<TestCamera>(20.0f);

    EXPECT_EQ(Pointer::MainCamera(scene()), &main);
    // 10 + 200 / 100 = 12 and 300 / 100 = 3. The disabled camera would give x 102 and the second
    // one 22, so the result shows which was used.
    EXPECT_EQ(Pointer::WorldPosition(scene()), (Vec3{12.0f, 3.0f, 0.0f}));
}

}  // namespace
