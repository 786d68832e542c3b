#include "platform/render/FillGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <vector>

#include "platform/ui/Image.h"

namespace {

using Platform::FillPolygon;
using Platform::Vec2;
using Platform::UI::FillMethod;
using Platform::UI::Image;
using Platform::UI::ImageType;

// The area of a simple polygon, by the shoelace formula (sign dropped).
float Area(const std::vector<Vec2>& polygon) {
    float twice = 0.0f;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i];
        const Vec2 b = polygon[(i + 1) % polygon.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::abs(twice) * 0.5f;
}

bool Contains(const std::vector<Vec2>& polygon, Vec2 p) {
    bool inside = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Vec2 a = polygon[i];
        const Vec2 b = polygon[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
            inside = !inside;
        }
    }
    return inside;
}

struct FillCase {
    FillMethod method;
    int origin;
    bool clockwise;
    float amount;
    float area;
    // A point that must be shown, and one that must not be.
    Vec2 shown;
    Vec2 hidden;
};

void PrintTo(const FillCase& c, std::ostream* out) {
    *out << "method " << static_cast<int>(c.method) << " origin " << c.origin
         << (c.clockwise ? " clockwise " : " ") << c.amount;
}

class FilledImages : public ::testing::TestWithParam<FillCase> {};

TEST_P(FilledImages, ShowThePartOfTheRectangleTheirAmountAndOriginGive) {
    const FillCase& c = GetParam();
    Image image;
    image.SetType(ImageType::Filled);
    image.SetFillMethod(c.method);
    image.SetFillOrigin(c.origin);
    image.SetFillClockwise(c.clockwise);
    image.SetFillAmount(c.amount);

    const std::vector<Vec2> polygon = FillPolygon(image.fillShape());
    ASSERT_GE(polygon.size(), 3u);
    EXPECT_NEAR(Area(polygon), c.area, 1e-4f);
    for (const Vec2 point : polygon) {
        EXPECT_TRUE(point.x >= 0.0f && point.x <= 1.0f && point.y >= 0.0f && point.y <= 1.0f)
            << point.x << ", " << point.y;
    }
    EXPECT_TRUE(Contains(polygon, c.shown));
    EXPECT_FALSE(Contains(polygon, c.hidden));
}

INSTANTIATE_TEST_SUITE_P(
    Table, FilledImages,
    ::testing::Values(
        // A progress bar filling from the left, and one from the right.
        FillCase{FillMethod::Horizontal, 0, true, 0.3f, 0.3f, {0.1f, 0.5f}, {0.5f, 0.5f}},
        FillCase{FillMethod::Horizontal, 1, true, 0.3f, 0.3f, {0.9f, 0.5f}, {0.5f, 0.5f}},
        FillCase{FillMethod::Vertical, 0, true, 0.75f, 0.75f, {0.5f, 0.7f}, {0.5f, 0.8f}},
        FillCase{FillMethod::Vertical, 1, true, 0.25f, 0.25f, {0.5f, 0.9f}, {0.5f, 0.5f}},
        // A full turn from the top, clockwise: a quarter is the top-right quarter.
        FillCase{FillMethod::Radial360, 2, true, 0.25f, 0.25f, {0.75f, 0.75f}, {0.25f, 0.75f}},
        FillCase{FillMethod::Radial360, 2, false, 0.25f, 0.25f, {0.25f, 0.75f}, {0.75f, 0.75f}},
        // Half a turn from the bottom, clockwise: the left half.
        FillCase{FillMethod::Radial360, 0, true, 0.5f, 0.5f, {0.25f, 0.5f}, {0.75f, 0.5f}},
        FillCase{FillMethod::Radial360, 0, true, 1.0f, 1.0f, {0.05f, 0.05f}, {2.0f, 2.0f}},
        // Three quarters about the bottom-left corner: past the diagonal.
        FillCase{FillMethod::Radial90, 0, true, 0.5f, 0.5f, {0.2f, 0.8f}, {0.8f, 0.2f}},
        FillCase{FillMethod::Radial90, 0, false, 0.5f, 0.5f, {0.8f, 0.2f}, {0.2f, 0.8f}},
        // Half a half-turn about the bottom edge's middle, clockwise: the left half.
        FillCase{FillMethod::Radial180, 0, true, 0.5f, 0.5f, {0.2f, 0.5f}, {0.8f, 0.5f}}));

TEST(FilledImages, AnEmptyFillDrawsNothingAndASimpleImageAllOfItsRectangle) {
    Image image;
    image.SetType(ImageType::Filled);
    for (const FillMethod method : {FillMethod::Horizontal, FillMethod::Vertical, FillMethod::Radial90,
                                    FillMethod::Radial180, FillMethod::Radial360}) {
        image.SetFillMethod(method);
        image.SetFillAmount(0.0f);
        EXPECT_TRUE(FillPolygon(image.fillShape()).empty());
    }
    Image simple;
    simple.SetFillAmount(0.0f);  // ignored: the image is not filled
    EXPECT_NEAR(Area(FillPolygon(simple.fillShape())), 1.0f, 1e-6f);
}

}  // namespace
