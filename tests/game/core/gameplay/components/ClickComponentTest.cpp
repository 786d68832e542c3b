/*
 * Calls `OnPointerDown` directly, with no input system, and checks what a press leaves behind: a
 * trigger that reads set until the next `Step`, and a tap point.
 */
#include "game/core/gameplay/components/ClickComponent.h"

#include <gtest/gtest.h>

#include "game/core/gameplay/GameplayTest.h"

namespace {

using Gameplay::ClickComponent;

class ClickComponentTest : public GameplayTesting::GameplayTest {};

TEST_F(ClickComponentTest, APressSetsTheClickTriggerForTheRestOfThatFrameOnly) {
    auto& click = Get<ClickComponent>(Spawn(R"({"components": [{"type": "ClickComponent"}]})"));
    Step();
    EXPECT_FALSE(static_cast<bool>(click.OnClicked()));
    click.OnPointerDown({{10.0f, 20.0f}, {1.5f, -2.0f}});
    EXPECT_TRUE(static_cast<bool>(click.OnClicked()));
    Step();
    EXPECT_FALSE(static_cast<bool>(click.OnClicked()));
}

TEST_F(ClickComponentTest, TheTapPointIsTheWorldPointOfTheLastPressOnThePlane) {
    auto& object = Spawn(R"({"components": [{"type": "ClickComponent"}]})");
    object.transform().SetLocalPosition({3.0f, 4.0f, 5.0f});
    auto& click = Get<ClickComponent>(object);
    // Before a press the point is the object's position with z set to 0: (3, 4, 5) reads as (3, 4,
    // 0).
    EXPECT_EQ(click.TapPoint(), (Platform::Vec3{3.0f, 4.0f, 0.0f}));
    click.OnPointerDown({{10.0f, 20.0f}, {1.5f, -2.0f}});
    EXPECT_EQ(click.TapPoint(), (Platform::Vec3{1.5f, -2.0f, 0.0f}));
}

}  // namespace
