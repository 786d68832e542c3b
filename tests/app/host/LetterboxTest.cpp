#include "app/host/Letterbox.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

namespace {

using App::Letterbox;

struct FitCase {
    int windowWidth;
    int windowHeight;
    Letterbox expected;
};

void PrintTo(const FitCase& c, std::ostream* out) {
    *out << c.windowWidth << "x" << c.windowHeight;
}

class LetterboxFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(LetterboxFit, ShowsTheWholePortraitLayoutScaledToFitAndCentred) {
    const FitCase& c = GetParam();
    const Letterbox box = Letterbox::Fit(c.windowWidth, c.windowHeight);
    EXPECT_EQ(box, c.expected);
    // Inside the window whatever its shape.
    EXPECT_GE(box.x, 0);
    EXPECT_GE(box.y, 0);
    EXPECT_LE(box.x + box.width, std::max(c.windowWidth, 1));
    EXPECT_LE(box.y + box.height, std::max(c.windowHeight, 1));
}

INSTANTIATE_TEST_SUITE_P(Table, LetterboxFit,
                         ::testing::Values(
                             // The layout's own size and its double fill the window.
                             FitCase{540, 960, {0, 0, 540, 960}}, FitCase{1080, 1920, {0, 0, 1080, 1920}},
                             // Landscape windows: bars at the sides.
                             FitCase{1280, 720, {437, 0, 405, 720}}, FitCase{1920, 1080, {656, 0, 608, 1080}},
                             FitCase{960, 960, {210, 0, 540, 960}},
                             // Taller than the layout: bars above and below.
                             FitCase{540, 1400, {0, 220, 540, 960}}, FitCase{300, 2000, {0, 733, 300, 533}},
                             // Tiny and odd windows still give a view of a pixel or more.
                             FitCase{1, 1, {0, 0, 1, 1}}, FitCase{16384, 1, {8191, 0, 1, 1}},
                             FitCase{0, -5, {0, 0, 1, 1}}));

TEST(Letterbox, MapsWindowPixelsToTheScreenOfTheViewCountingUpFromItsLowerLeft) {
    const Letterbox box = Letterbox::Fit(1280, 720);
    // The view's top-left and bottom-right corners, and the window's middle.
    EXPECT_EQ(box.ToScreen({437, 0}), (Platform::Vec2{0, 720}));
    EXPECT_EQ(box.ToScreen({842, 720}), (Platform::Vec2{405, 0}));
    EXPECT_EQ(box.ToScreen({640, 360}), (Platform::Vec2{203, 360}));
    // A point in the left bar lands left of the screen, where nothing is.
    EXPECT_LT(box.ToScreen({100, 360}).x, 0.0f);

    const Letterbox tall = Letterbox::Fit(540, 1400);
    EXPECT_EQ(tall.ToScreen({270, 220 + 960}), (Platform::Vec2{270, 0}));
}

}  // namespace

namespace {

TEST(Letterbox, LeavesRoomForABannerStripAtTheTopOrBottomEdgeAndForNoOtherAdvert) {
    const Letterbox view{437, 0, 405, 720};
    const struct {
        const char* name;
        std::optional<Platform::Rect> advert;
        Letterbox expected;
    } cases[] = {
        {"no advert", std::nullopt, view},
        {"a top banner", Platform::Rect{0.0f, 0.92f, 1.0f, 0.08f}, {437, 58, 405, 662}},
        {"a bottom banner", Platform::Rect{0.0f, 0.0f, 1.0f, 0.08f}, {437, 0, 405, 662}},
        {"a side banner", Platform::Rect{0.0f, 0.0f, 0.1f, 1.0f}, view},
        {"a full-screen advert", Platform::Rect{0.0f, 0.0f, 1.0f, 1.0f}, view},
        {"a strip in the middle", Platform::Rect{0.0f, 0.5f, 1.0f, 0.08f}, view},
    };
    for (const auto& example : cases) {
        EXPECT_EQ(view.LeavingRoomFor(example.advert), example.expected) << example.name;
    }
    // A window pixel just under the top strip is the top row of the game's screen.
    const Letterbox game = view.LeavingRoomFor(Platform::Rect{0.0f, 0.92f, 1.0f, 0.08f});
    EXPECT_EQ(game.ToScreen({437.0f, 58.0f}).y, 662.0f);
}

}  // namespace
