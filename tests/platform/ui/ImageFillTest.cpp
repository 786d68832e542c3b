/*
 * Checks the fill shape an image computes from its type, fill method, origin, direction and
 * amount. `Filled` builds an image with these settings, and the tests compare the visible part,
 * the sweep or the stored amount. No pixels are drawn.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/ui/Image.h"
#include "support/UIFixture.h"

namespace {

using Platform::Rect;
using Platform::UI::FillMethod;
using Platform::UI::Image;
using Platform::UI::ImageType;

class ImageFillTest : public Support::UITest {
protected:
    Image& Filled(FillMethod method, int origin, float amount, bool clockwise = true) {
        // Each call makes a canvas and image of its own, so the cases of a table do not affect one
        // another.
        auto& image = MakeWidget<Image>("bar", MakeCanvas().gameObject(), {0, 0, 100, 10});
        image.SetType(ImageType::Filled);
        image.SetFillMethod(method);
        image.SetFillOrigin(origin);
        image.SetFillClockwise(clockwise);
        image.SetFillAmount(amount);
        return image;
    }
};

TEST_F(ImageFillTest, LinearFillsShowThePartFromTheirOrigin) {
    struct Case {
        FillMethod method;
        int origin;
        float amount;
        // In fractions of the image, as x, y, width and height. Filling 0.75 from the far side
        // starts at 1 - 0.75 = 0.25.
        Rect visible;
    };
    const Case cases[] = {
        {FillMethod::Horizontal, 0, 0.75f, {0, 0, 0.75f, 1}},
        {FillMethod::Horizontal, 1, 0.75f, {0.25f, 0, 0.75f, 1}},
        {FillMethod::Vertical, 0, 0.5f, {0, 0, 1, 0.5f}},
        {FillMethod::Vertical, 1, 0.5f, {0, 0.5f, 1, 0.5f}},
        {FillMethod::Horizontal, 9, 0.5f, {0, 0, 0.5f, 1}},  // an unknown origin fills from the first
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.method) << "/" << c.origin);
        EXPECT_EQ(Filled(c.method, c.origin, c.amount).fillShape().visible, c.visible);
    }
}

TEST_F(ImageFillTest, RadialFillsSweepFromTheirOriginInTheirDirection) {
    struct Case {
        FillMethod method;
        int origin;
        bool clockwise;
        float start, sweep;
        Platform::Vec2 centre;
    };
    // Angles are counted anticlockwise from the right, so 90 is the top and a clockwise fill has a
    // negative sweep. Half of the method's full angle is swept: 180 of 360, 90 of 180, 45 of 90.
    // Centres are fractions of the image, measured from its lower left corner.
    const Case cases[] = {
        {FillMethod::Radial360, 2, true, 90, -180, {0.5f, 0.5f}},
        {FillMethod::Radial360, 0, false, 270, 180, {0.5f, 0.5f}},
        {FillMethod::Radial180, 0, true, 180, -90, {0.5f, 0}},
        {FillMethod::Radial90, 0, false, 0, 45, {0, 0}},
        {FillMethod::Radial90, 2, true, 270, -45, {1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.method) << "/" << c.origin);
        const auto shape = Filled(c.method, c.origin, 0.5f, c.clockwise).fillShape();
        EXPECT_FLOAT_EQ(shape.startDegrees, c.start);
        EXPECT_FLOAT_EQ(shape.sweepDegrees, c.sweep);
        EXPECT_EQ(shape.centre, c.centre);
    }
}

TEST_F(ImageFillTest, TheFillAmountIsCutToZeroToOne) {
    auto& image = Filled(FillMethod::Horizontal, 0, 0.5f);
    image.SetFillAmount(7.5f / 10.0f);
    EXPECT_FLOAT_EQ(image.fillAmount(), 0.75f);
    image.SetFillAmount(3);
    EXPECT_FLOAT_EQ(image.fillAmount(), 1);
    image.SetFillAmount(-1);
    EXPECT_FLOAT_EQ(image.fillAmount(), 0);
    // NaN compares false with every number, so an ordinary clamp would let it through; it has to
    // be turned into 0 explicitly.
    image.SetFillAmount(std::numeric_limits<float>::quiet_NaN());  // 0 / 0 of an empty resource
    EXPECT_FLOAT_EQ(image.fillAmount(), 0);
}

TEST_F(ImageFillTest, ASimpleImageShowsItsWholeRectangle) {
    // An amount of 0.2 would show only a fifth of the width, so the full rectangle below proves
    // that a simple image ignores its fill settings.
    auto& image = Filled(FillMethod::Horizontal, 0, 0.2f);
    image.SetType(ImageType::Simple);
    EXPECT_EQ(image.fillShape().visible, (Rect{0, 0, 1, 1}));
}

}  // namespace
