/*
 * Checks a slider's value, its change events, its reaction to the pointer and the fill rectangle
 * that follows it. SetUp() connects a callback that records each raised value in `changes`, so
 * tests can compare both the final value and the events raised on the way. Pointer tests go
 * through the event system and rely on the slider spanning x 100 to 300.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "platform/core/Event.h"
#include "platform/ui/Slider.h"
#include "support/UIFixture.h"

namespace {

using Platform::UI::RectTransform;
using Platform::UI::Slider;

class SliderTest : public Support::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        slider = &MakeWidget<Slider>("progress", MakeCanvas().gameObject(), {100, 100, 200, 20});
        connections.push_back(
            slider->onValueChanged.Connect([this](float value) { changes.push_back(value); }));
    }

    Slider* slider = nullptr;
    std::vector<float> changes;
    // Declared after `changes` and so destroyed before it, while the vector that the callback
    // writes to still exists.
    std::vector<Platform::Connection> connections;
};

TEST_F(SliderTest, TheValueIsKeptInsideTheRange) {
    struct Case {
        float min, max, set, expected;
    };
    // In {5, 1, 3, 5} the minimum lies above the maximum, and the minimum wins. With {2, 2, 7, 2}
    // the range is a single value.
    const Case cases[] = {{0, 10, 5, 5}, {0, 10, -3, 0}, {0, 10, 42, 10}, {2, 2, 7, 2}, {5, 1, 3, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.min << ".." << c.max << " set " << c.set);
        slider->SetMinValue(c.min);
        slider->SetMaxValue(c.max);
        slider->SetValue(c.set);
        EXPECT_FLOAT_EQ(slider->value(), c.expected);
    }
}

TEST_F(SliderTest, AMaximumSetFirstLetsTheNewValueIn) {
    // The range starts out as 0 to 1, so 75 set before the maximum would be cut to 1.
    slider->SetMaxValue(100);
    slider->SetValue(75);
    EXPECT_FLOAT_EQ(slider->value(), 75);
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.75f);
}

TEST_F(SliderTest, ALowerMaximumPullsTheValueDownAndRaisesTheChange) {
    slider->SetMaxValue(100);
    slider->SetValue(80);
    // Drops the event raised by the 80, leaving only what the lower maximum causes.
    changes.clear();
    slider->SetMaxValue(50);
    EXPECT_EQ(changes, (std::vector<float>{50}));
}

TEST_F(SliderTest, WholeNumbersRoundTheValue) {
    slider->SetMaxValue(10);
    slider->SetWholeNumbers(true);
    slider->SetValue(3.6f);
    // Rounded to the nearest, not cut: truncating 3.6 would give 3.
    EXPECT_FLOAT_EQ(slider->value(), 4);
}

TEST_F(SliderTest, OnlyARealChangeIsRaisedAndNotANumberIsIgnored) {
    slider->SetValue(0.5f);
    slider->SetValue(0.5f);
    // NaN compares unequal to everything, so a plain test for a changed value would let it
    // through.
    slider->SetValue(std::numeric_limits<float>::quiet_NaN());
    slider->SetValueWithoutNotify(0.25f);
    EXPECT_EQ(changes, (std::vector<float>{0.5f}));
    EXPECT_FLOAT_EQ(slider->value(), 0.25f);
}

TEST_F(SliderTest, PressingAndDraggingAlongTheSliderSetsTheValue) {
    slider->SetMaxValue(10);
    // (150 - 100) / 200 is 0.25, and times 10 gives 2.5.
    events.PointerDown(scene(), {150, 110});  // a quarter of the way
    EXPECT_FLOAT_EQ(slider->value(), 2.5f);
    // The pointer is now beyond the slider's right edge at 300, but the press began on it, so the
    // drag goes on and the value stops at the maximum.
    events.PointerMove(scene(), {400, 110});  // past the end
    EXPECT_FLOAT_EQ(slider->value(), 10);
    events.PointerUp(scene(), {400, 110});
    events.PointerMove(scene(), {100, 110});  // released: no drag
    EXPECT_FLOAT_EQ(slider->value(), 10);

    slider->SetInteractable(false);
    events.PointerDown(scene(), {150, 110});
    EXPECT_FLOAT_EQ(slider->value(), 10);
}

TEST_F(SliderTest, TheFillCoversThePartUpToTheValue) {
    auto& fill = RectTransform::Ensure(MakeRect("fill", slider->gameObject(), {0, 0, 5, 5}));
    slider->SetFillRect(&fill);
    slider->SetValue(0.25f);
    const Platform::Rect bounds = fill.worldBounds();
    EXPECT_NEAR(bounds.x, 100, 1e-3f);
    // A quarter of the slider's 200. The fill's own size of 5 by 5 is replaced, and its height
    // becomes the slider's 20.
    EXPECT_NEAR(bounds.width, 50, 1e-3f);
    EXPECT_NEAR(bounds.height, 20, 1e-3f);

    slider->SetDirection(Platform::UI::SliderDirection::RightToLeft);
    // The fill now ends at the right edge: 300 - 50 = 250. Changing the direction is enough; the
    // value needn't be set again.
    EXPECT_NEAR(fill.worldBounds().x, 250, 1e-3f);
}

}  // namespace
