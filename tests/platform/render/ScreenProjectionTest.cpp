/*
 * Checks the projection from world points to screen pixels that drawing relies on. One test
 * compares it with the camera's own conversions, the others with hand-worked pixels on a screen of
 * 540 by 960. The projection comes from a camera, from a scene's main camera, or from a canvas by
 * its render mode and its root.
 */
#include "platform/render/ScreenProjection.h"

#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "support/UIFixture.h"

namespace {

using Platform::Camera;
using Platform::ScreenProjection;
using Platform::Vec2;
using Platform::Vec3;
using Platform::UI::Canvas;
using Platform::UI::RenderMode;

class ScreenProjectionTest : public Support::UITest {
protected:
    Camera& MakeCamera(Vec3 position, float rotation, float size) {
        auto& object = scene().CreateObject("Camera");
        object.transform().SetPosition(position);
        object.transform().SetLocalRotation(rotation);
        auto& camera = object.AddComponent<Camera>();
        camera.SetOrthographicSize(size);
        return camera;
    }
};

// A hundredth of a pixel of slack takes up the rounding of turning a point there and back.
void ExpectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-2f);
    EXPECT_NEAR(actual.y, expected.y, 1e-2f);
}

TEST_F(ScreenProjectionTest, UndoesTheCameraOwnScreenToWorldConversionEvenWhenItIsTurned) {
    const Camera& camera = MakeCamera({3.0f, -2.0f, -10.0f}, 30.0f, 4.0f);
    const ScreenProjection projection = ScreenProjection::Of(camera);
    // Points at or near the corners and the exact centre: an error in the turn grows with the
    // distance from the centre.
    for (const Vec2 pixel : {Vec2{0, 0}, Vec2{270, 480}, Vec2{539, 13}, Vec2{12, 959}}) {
        ExpectNear(projection.ToScreen(camera.ScreenToWorldPoint(pixel)), pixel);
        ExpectNear(projection.ToScreen(camera.ScreenToWorldPoint(pixel)),
                   camera.WorldToScreenPoint(camera.ScreenToWorldPoint(pixel)));
    }
    // 960 pixels show 8 world units.
    EXPECT_NEAR(projection.pixelsPerUnit().x, 120.0f, 1e-3f);
    // The scale is the same on both axes, and the camera's 30-degree turn does not change it.
    EXPECT_NEAR(projection.pixelsPerUnit().y, 120.0f, 1e-3f);
}

TEST_F(ScreenProjectionTest, TheWorldIsSeenThroughTheMainCameraOrIsScreenPixelsWithoutOne) {
    // This has to come before MakeCamera: with no camera in the scene, world units count as
    // pixels.
    ExpectNear(ScreenProjection::ForWorld(scene()).ToScreen(Vec3{10, 20, 0}), {10, 20});
    MakeCamera({0, 0, -10}, 0.0f, 5.0f);
    // The camera's position is the screen's centre; 96 pixels a unit.
    ExpectNear(ScreenProjection::ForWorld(scene()).ToScreen(Vec3{1, 1, 0}), {366, 576});
}

TEST_F(ScreenProjectionTest, CanvasesAreSeenByTheirRenderMode) {
    Camera& camera = MakeCamera({0, 0, -10}, 0.0f, 5.0f);
    Canvas& overlay = MakeCanvas("Overlay");
    Canvas& withCamera = MakeCanvas("WithCamera");
    withCamera.SetRenderMode(RenderMode::ScreenSpaceCamera);
    withCamera.SetWorldCamera(camera.GetHandle<Platform::UI::ICanvasCamera>());
    Canvas& withoutCamera = MakeCanvas("WithoutCamera");
    // In camera mode but with no camera set, so it falls back to screen pixels like an overlay,
    // although the scene has a camera.
    withoutCamera.SetRenderMode(RenderMode::ScreenSpaceCamera);
    Canvas& world = MakeCanvas("World");
    world.SetRenderMode(RenderMode::WorldSpace);
    // It is given no mode or camera of its own, so its result must come from the canvas above it.
    auto& nested = scene().CreateObject("Nested", &withCamera.transform()).AddComponent<Canvas>();

    // One point tells the two outcomes apart: (1, 1) as pixels, or (270 + 96, 480 + 96) = (366,
    // 576) through the camera.
    const Vec3 point{1, 1, 0};
    ExpectNear(ScreenProjection::ForCanvas(overlay, scene()).ToScreen(point), {1, 1});
    ExpectNear(ScreenProjection::ForCanvas(withoutCamera, scene()).ToScreen(point), {1, 1});
    ExpectNear(ScreenProjection::ForCanvas(withCamera, scene()).ToScreen(point), {366, 576});
    ExpectNear(ScreenProjection::ForCanvas(world, scene()).ToScreen(point), {366, 576});
    // A nested canvas is drawn the way its root is.
    ExpectNear(ScreenProjection::ForCanvas(nested, scene()).ToScreen(point), {366, 576});
}

}  // namespace
