/*
 * Drives complete headless runs of the host and checks what they leave behind: the summary, the
 * saves, the screenshot, the text on standard error and a journal. A small test game and its
 * components write the journal, which is shared by pointer because the game is gone by the time
 * the run returns. A test sets the journal's switches and writes any script first, then runs, then
 * reads the results. The two layout tests wrap the real game instead and copy out the rectangles
 * it drew as it ends.
 */
#include "app/host/Host.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/game/ZindaraGame.h"
#include "app/input/InputScript.h"
#include "platform/ads/AdNetwork.h"
#include "platform/ads/AdNetworkTypes.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/core/Event.h"
#include "platform/engine/Engine.h"
#include "platform/engine/FrameWork.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/ObjectPath.h"
#include "platform/input/Collider.h"
#include "platform/prefs/FileFaults.h"
#include "platform/prefs/FilePreferences.h"
#include "platform/prefs/Preferences.h"
#include "platform/render/Camera.h"
#include "platform/render/ScreenProjection.h"
#include "platform/render/sdl/SdlHandles.h"
#include "platform/share/ShareSheet.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DrawOrder.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/Screen.h"
#include "support/PlacedRect.h"
#include "support/SourceDirectory.h"
#include "support/TempDirectory.h"

namespace {

using App::GameServices;
using App::HostOptions;
using App::StopReason;
using Platform::Vec2;
namespace UI = Platform::UI;

// What the test game saw, shared with the test.
struct Journal {
    // Milestones in the order they happened, which is how the tests prove that the game ends
    // before its scene is torn down.
    std::vector<std::string> events;
    int clicks = 0;
    // Engine frame numbers, directly comparable with the frame that starts each script line.
    std::vector<int> clickFrames;
    int taps = 0;
    int screenWidth = 0;
    // Frame in whose update the game throws, or raises SIGTERM; 0 for never.
    int throwAtFrame = 0;
    // Zero can stand for never because the updates count their frames from 1.
    int signalAtFrame = 0;
    // What it throws there: a set-up error, or a plain one from per-frame work.
    bool setUpFails = false;
    // Whether the game shows a share at its start, and the results it got.
    bool shareAtStart = false;
    // A list rather than a single result, so that a callback that came twice would show up.
    std::vector<Platform::ShareResult> shareResults;
    // A banner at the top from the start, hidden in this frame (0 for never).
    bool topBanner = false;
    int hideBannerAtFrame = 0;
    // The game's screen height, frame by frame.
    std::vector<int> screenHeights;
};

// Sits on the character and acts from inside the engine's update, so its errors and signals arise
// where a real game's per-frame work would raise them.
class FrameWatcher : public Platform::Component {
public:
    explicit FrameWatcher(std::shared_ptr<Journal> journal) : journal_(std::move(journal)) {}

protected:
    void OnUpdate() override {
        const int frame = Platform::Engine::Current().clock().frameCount;
        // Comes before the other steps, so a frame that throws records no screen height and hides
        // no banner.
        if (frame == journal_->throwAtFrame) {
            // The host tells the two errors apart by type: the set-up error ends the run, while
            // the plain one is counted and the run goes on.
            if (journal_->setUpFails) {
                throw Platform::SetUpError("the game's set-up broke");
            }
            throw std::runtime_error("the game broke");
        }
        if (frame == journal_->signalAtFrame) {
            // raise returns only after the signal's handler has run, so the rest of this update
            // still takes place and the frame is counted.
            std::raise(SIGTERM);
        }
        // Recorded before the banner is hidden below, so the hiding frame itself still notes the
        // smaller height.
        journal_->screenHeights.push_back(UI::Screen::height());
        if (frame == journal_->hideBannerAtFrame && adNetwork != nullptr) {
            adNetwork->Hide(Platform::AdTypeFlags::Banner);
        }
    }

public:
    // Filled in by the game after the component has been added, hence the null check before its
    // use.
    std::shared_ptr<Platform::AdNetwork> adNetwork;
    void OnDestroyed() override { journal_->events.push_back("scene torn down"); }

private:
    std::shared_ptr<Journal> journal_;
};

// Counts presses that reach the character's collider, so a test can tell a tap that landed in the
// world from one that a widget or a bar took.
class TapCounter : public Platform::Component, public UI::IPointerDownHandler {
public:
    explicit TapCounter(std::shared_ptr<Journal> journal) : journal_(std::move(journal)) {}
    void OnPointerDown(const UI::PointerEvent&) override { ++journal_->taps; }

private:
    std::shared_ptr<Journal> journal_;
};

// A camera, a character with a collider in the middle of the screen, and a
// button "Go" at the bottom-left; saves "ended" when it ends.
class TestGame : public App::HostedGame {
public:
    TestGame(const GameServices& services, std::shared_ptr<Journal> journal)
        : services_(services), journal_(std::move(journal)) {
        Platform::Scene& scene = services.engine.scene();
        // Read in the constructor, before any frame has run, so it also shows that the screen has
        // its size when the factory is called.
        journal_->screenWidth = UI::Screen::width();
        scene.CreateObject("Main Camera").AddComponent<Platform::Camera>();
        auto& character = scene.CreateObject("Character");
        character.AddComponent<Platform::Collider>().SetCircle(1.0f);
        character.AddComponent<TapCounter>(journal_);
        character.AddComponent<FrameWatcher>(journal_).adNetwork = services.adNetwork;
        if (journal_->topBanner) {
            services.adNetwork->Initialize("test-key", Platform::AdTypeFlags::Banner);
            services.adNetwork->Show(Platform::ShowStyle::BannerTop);
        }
        auto& canvas = scene.CreateObject("Canvas");
        canvas.AddComponent<UI::Canvas>();
        // The rectangle is measured from the lower-left corner, while script taps count rows from
        // the top. In a 960-pixel-high window the button covers rows 860 to 960, so a tap at 50
        // 910 hits its middle.
        auto& go = Support::PlaceRect(scene, canvas, "Go", {0, 0, 100, 100});
        go.AddComponent<UI::Image>();
        connections.push_back(
            go.AddComponent<UI::Button>().onClick.Connect([journal = journal_, &engine = services.engine] {
                // The handler holds its own pointer to the journal and a reference to the engine,
                // and does not depend on the game object itself.
                ++journal->clicks;
                journal->clickFrames.push_back(engine.clock().frameCount);
            }));
        journal_->events.push_back("started");
        if (journal_->shareAtStart) {
            // These strings come back percent-encoded in the E-mail case below, where the space in
            // "Join us" turns into %20 and the colon of the link into %3A.
            share_.SetSubject("Zindara").SetText("Join us").SetLink("https://example.com/app");
            share_.SetCallback([journal = journal_](const Platform::ShareResult& result) {
                journal->shareResults.push_back(result);
            });
            // The request is a member, not a local, because its result arrives in a later frame,
            // long after this constructor has returned.
            services.shareSheet->Show(share_);
        }
    }

    // Looks for the button by name to record whether the scene still stands at this point; a host
    // that tore the scene down first would leave the other message in the journal.
    ~TestGame() override {
        journal_->events.push_back(services_.engine.scene().Find("Go") != nullptr
                                       ? "game ended, scene alive"
                                       : "game ended after the scene");
        // Set at the last moment the game has, so finding it on disk afterwards proves that the
        // saves were written after the game ended.
        services_.preferences.SetString("ended", "yes");
    }

private:
    GameServices services_;
    std::shared_ptr<Journal> journal_;
    std::vector<Platform::Connection> connections;
    Platform::ShareRequest share_;
};

class HostRunTest : public ::testing::Test {
protected:
    // The screen's size is shared by the whole process; without the reset, the size of one run
    // would carry over into the next test.
    void TearDown() override { UI::Screen::Reset(); }

    // Keeps the saves inside the test's own temporary folder, so that runs of different tests do
    // not see each other's data.
    HostOptions Headless(int frames) const {
        HostOptions options;
        options.headless = true;
        options.frames = frames;
        options.dataDirectory = folder / "data";
        return options;
    }

    App::GameFactory Factory() {
        // Copies the pointer when Factory is called, so a test that replaces the journal has to
        // ask for a new factory afterwards.
        return [journal = journal](const GameServices& services) {
            return std::make_unique<TestGame>(services, journal);
        };
    }

    std::string Saved(const std::string& key) const {
        // Opens the saves again from the folder, so the answer is what reached the disk and not
        // what the finished run held in memory.
        Platform::FilePreferences preferences(folder / "data");
        return preferences.GetString(key);
    }

    Testing::TempDirectory folder;
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
};

TEST_F(HostRunTest, AHeadlessRunStepsTheFramesAskedThenEndsTheGameBeforeTheSceneAndWritesTheSaves) {
    HostOptions options = Headless(4);
    // Only the width changes; the height keeps its default of 960, and the game sees the full 320
    // pixels across.
    options.width = 320;
    options.reportFrameTimes = true;
    const App::RunSummary summary = App::Run(options, Factory());
    EXPECT_EQ(summary.reason, StopReason::FramesDone);
    EXPECT_EQ(summary.frames, 4);
    EXPECT_EQ(summary.times.work().count, 4u);
    EXPECT_EQ(journal->screenWidth, 320);
    // The game has to go first, since its destructor still looks up objects in the scene.
    EXPECT_EQ(journal->events,
              (std::vector<std::string>{"started", "game ended, scene alive", "scene torn down"}));
    EXPECT_EQ(Saved("ended"), "yes");
}

TEST_F(HostRunTest, FrameTimesAreKeptOnlyWhenAReportIsAskedFor) {
    const App::RunSummary summary = App::Run(Headless(3), Factory());
    EXPECT_EQ(summary.frames, 3);
    // The run still counts its 3 frames; it is only the timing samples that are left out.
    EXPECT_EQ(summary.times.work().count, 0u);
}

TEST_F(HostRunTest, AScriptPressesWidgetsByNameAndTapsTheWorldInItsFrames) {
    folder.Write("run.txt",
                 "2 press Go\n"
                 "3 tap 270 480   # the character, in the middle\n"
                 "3 tap 50 910    # the button: 50 pixels above the bottom\n"
                 "9 press Go      # after the last frame: never applied\n");
    HostOptions options = Headless(5);
    options.scriptFile = folder / "run.txt";
    ::testing::internal::CaptureStderr();
    App::Run(options, Factory());
    const std::string told = ::testing::internal::GetCapturedStderr();
    // One click comes from the press by name in frame 2 and one from the tap at 50 910 in frame 3.
    // The other tap of frame 3, at 270 480, is the middle of the 540 by 960 window and hits the
    // character.
    EXPECT_EQ(journal->clicks, 2);
    EXPECT_EQ(journal->clickFrames, (std::vector<int>{2, 3}));
    EXPECT_EQ(journal->taps, 1);
    // The run ends after frame 5, so the event of frame 9 can never be applied, and the user is
    // told.
    EXPECT_NE(told.find("zindara: the script has events up to frame 9"), std::string::npos) << told;
}

TEST_F(HostRunTest, AScriptedPressThatFindsNothingIsToldOnStandardErrorEvenWithTheLogOff) {
    folder.Write("run.txt", "2 press Stop\n");
    HostOptions options = Headless(3);
    options.scriptFile = folder / "run.txt";
    // The switch is global, so it is turned on again once the run is over.
    Platform::Log::SetEnabled(false);
    ::testing::internal::CaptureStderr();
    App::Run(options, Factory());
    const std::string told = ::testing::internal::GetCapturedStderr();
    Platform::Log::SetEnabled(true);
    // The 1 is the line within the script, not the frame, which is 2.
    EXPECT_NE(told.find("run.txt:1: nothing named 'Stop'"), std::string::npos) << told;
}

TEST_F(HostRunTest, AScriptPressesTheShareSheetsTargetsByNameAndAHeadlessRunCopiesAndOpensNothing) {
    using Platform::ShareOutcome;
    struct Case {
        const char* line;
        Platform::ShareResult result;
        const char* told;
    };
    // The element type is spelled out because it cannot be deduced from rows that are themselves
    // braced lists.
    for (const Case& run : std::initializer_list<Case>{
             {"2 press Cancel", {ShareOutcome::NotShared, "Cancel"}, ""},
             {"2 key escape", {ShareOutcome::Undetermined, ""}, ""},
             {"2 press E-mail",
              {ShareOutcome::NotShared, "E-mail"},
              "Links: a run without a window opens no links; not opened: "
              "mailto:?subject=Zindara&body=Join%20us%20"
              "https%3A%2F%2Fexample.com%2Fapp"},
             {"2 press Copy link",
              {ShareOutcome::NotShared, "Copy link"},
              "Share sheet: the text could not be put on the clipboard"},
         }) {
        // A fresh journal keeps the results of the cases apart. It has to be in place before
        // Factory is called, which copies the pointer.
        journal = std::make_shared<Journal>();
        journal->shareAtStart = true;
        folder.Write("run.txt", std::string(run.line) + "\n");
        HostOptions options = Headless(4);
        options.scriptFile = folder / "run.txt";
        ::testing::internal::CaptureStderr();
        App::Run(options, Factory());
        const std::string told = ::testing::internal::GetCapturedStderr();
        // Comparing whole lists demands exactly one result for each sheet, not merely that the
        // expected one is among them.
        EXPECT_EQ(journal->shareResults, (std::vector<Platform::ShareResult>{run.result})) << run.line;
        EXPECT_NE(told.find(run.told), std::string::npos) << run.line << "\n" << told;
        // Shows that the press found its target in the sheet and was not reported as missing.
        EXPECT_EQ(told.find("nothing named"), std::string::npos) << told;
    }
}

TEST_F(HostRunTest, AnOpenShareSheetIsDrawnOverTheGameAndTakesThePressesMeantForIt) {
    journal->shareAtStart = true;
    // The point lies within the button's 100 by 100 pixels, so a click would be counted if the
    // sheet let the press through.
    folder.Write("run.txt", "2 tap 10 950    # the button, beside the sheet's panel\n");
    HostOptions options = Headless(3);
    options.scriptFile = folder / "run.txt";
    options.screenshotFile = folder / "sheet.png";
    App::Run(options, Factory());
    // The press outside the panel dismissed the sheet; the button under it saw nothing.
    EXPECT_EQ(journal->clicks, 0);
    EXPECT_EQ(journal->shareResults,
              (std::vector<Platform::ShareResult>{{Platform::ShareOutcome::Undetermined, ""}}));

    journal = std::make_shared<Journal>();
    journal->shareAtStart = true;
    // Fresh options drop the script, so nothing dismisses the sheet and it is still open in the
    // last frame, which the screenshot shows.
    options = Headless(2);
    options.screenshotFile = folder / "sheet.png";
    App::Run(options, Factory());
    Platform::Sdl::SurfacePtr picture(IMG_Load((folder / "sheet.png").c_str()));
    ASSERT_TRUE(picture);
    // RGBA32 fixes the byte order as red, green, blue, alpha on every machine, which the indexing
    // below relies on. The conversion finishes before reset frees the old surface.
    picture.reset(SDL_ConvertSurfaceFormat(picture.get(), SDL_PIXELFORMAT_RGBA32, 0));
    // Surface rows run from the top, so 180 pixels above the bottom row is row 779. The step
    // between rows is the pitch in bytes, which may be more than the width times four.
    const auto* row = static_cast<const Uint8*>(picture->pixels) + (960 - 1 - 180) * picture->pitch;
    // The "Copy link" button, near the bottom left of the sheet.
    EXPECT_NEAR(row[60 * 4], 41, 4);
    EXPECT_NEAR(row[60 * 4 + 1], 120, 4);
    EXPECT_NEAR(row[60 * 4 + 2], 217, 4);
}

TEST_F(HostRunTest, AHeadlessRunSavesAScreenshotOfItsLastFrameWithoutADisplay) {
    HostOptions options = Headless(2);
    options.screenshotFile = folder / "last.png";
    App::Run(options, Factory());
    Platform::Sdl::SurfacePtr picture(IMG_Load((folder / "last.png").c_str()));
    ASSERT_TRUE(picture);
    // The default window size, read back from the saved file.
    EXPECT_EQ(picture->w, 540);
    EXPECT_EQ(picture->h, 960);
}

TEST_F(HostRunTest, ALandscapeWindowShowsTheScreenLetterboxedAndTapsLandThroughTheSameFit) {
    // 1280x720 fits a 405x720 screen at x 437; the button "Go" takes its
    // lower-left 100 pixels, which are window pixels 437 to 537 across.
    folder.Write("run.txt",
                 "2 tap 487 670   # the button, in the view\n"
                 "3 tap 50 670    # the left bar: nothing\n"
                 "4 tap 640 360   # the character, in the middle\n");
    HostOptions options = Headless(5);
    options.width = 1280;
    options.height = 720;
    options.scriptFile = folder / "run.txt";
    options.screenshotFile = folder / "last.png";
    App::Run(options, Factory());
    // 720 * 540 / 960 gives 405, the portrait shape at the window's full height. The other 875
    // pixels are split into bars of 437 on the left and 438 on the right.
    EXPECT_EQ(journal->screenWidth, 405);
    // The tap at x 487 is 437 + 50, the middle of the button. The one at x 50 would hit it too if
    // the bar's offset were ignored, so a click in frame 3 would betray a wrong mapping.
    EXPECT_EQ(journal->clickFrames, (std::vector<int>{2}));
    EXPECT_EQ(journal->taps, 1);

    Platform::Sdl::SurfacePtr picture(IMG_Load((folder / "last.png").c_str()));
    ASSERT_TRUE(picture);
    // Asserted, not just expected, because the fixed pixel positions read below lie outside a
    // smaller picture.
    ASSERT_EQ(picture->w, 1280);
    ASSERT_EQ(picture->h, 720);
    picture.reset(SDL_ConvertSurfaceFormat(picture.get(), SDL_PIXELFORMAT_RGBA32, 0));
    // Captures the picture by reference and therefore reads the converted surface.
    auto pixel = [&](int x, int y) {
        const auto* row = static_cast<const Uint8*>(picture->pixels) + y * picture->pitch;
        return SDL_Color{row[x * 4], row[x * 4 + 1], row[x * 4 + 2], row[x * 4 + 3]};
    };
    auto black = [&](int x, int y) {
        const SDL_Color c = pixel(x, y);
        return c.r == 0 && c.g == 0 && c.b == 0;
    };
    // Bars on both sides; the view's corners show the scene.
    EXPECT_TRUE(black(10, 10) && black(436, 719) && black(842, 0) && black(1279, 719));
    // Columns 437 and 841 are the first and last of the view, right beside the bars' columns 436
    // and 842, so a shift by a single pixel either way fails.
    EXPECT_FALSE(black(437, 0) || black(841, 719));
}

TEST_F(HostRunTest,
       WhileATopBannerShowsTheGamesScreenIsLaidOutBelowItsStripAndPressesOnTheStripReachTheBanner) {
    // The banner takes the top 77 of 960 pixels: the game's screen is the 883 below
    // it, so the button "Go" (its lower-left 100 pixels) is still at the window's
    // bottom-left, and the character in the middle of the game's screen sits at
    // window row 77 + 883 / 2.
    folder.Write("run.txt",
                 "2 tap 20 40     # the banner's strip, over where the game's top-left would be\n"
                 "3 tap 50 910    # the button\n"
                 "4 tap 270 518   # the character\n"
                 "6 tap 50 910    # the button, once the banner is gone\n");
    journal->topBanner = true;
    journal->hideBannerAtFrame = 4;
    HostOptions options = Headless(7);
    options.scriptFile = folder / "run.txt";
    App::Run(options, Factory());

    // Entry n belongs to frame n + 1. Entry 3 is thus frame 4, where the height is noted before
    // the banner is hidden, and entry 5 is frame 6, by which time the room must be back. The size
    // is asserted first so that these entries exist.
    ASSERT_EQ(journal->screenHeights.size(), 7u);
    EXPECT_EQ(journal->screenHeights[1], 883) << "the strip is kept from the banner's first frame on";
    EXPECT_EQ(journal->screenHeights[3], 883);
    EXPECT_EQ(journal->screenHeights[5], 960) << "a hidden banner gives its room back";
    // The same window position hits the button with and without the banner, since the game's
    // screen keeps its bottom edge and only its top moves. The tap of frame 2 lands in the strip
    // and reaches neither button nor character.
    EXPECT_EQ(journal->clickFrames, (std::vector<int>{3, 6}));
    EXPECT_EQ(journal->taps, 1);
}

// The real game on the home screen, with the banner it shows from the start: no
// widget it draws lies under the banner's strip.
struct DrawnArea {
    // The object's path, in which the tests search for fragments to pick out widgets.
    std::string name;
    Platform::Rect rect;  // in pixels of the display, which has the game's screen at its bottom
};

// Takes the place of the game in the run and builds the real one with the same services. The
// measurements go out through references, because the probe no longer exists when the run returns;
// the caller's variables have to outlive the run.
class LayoutProbe : public App::HostedGame {
public:
    LayoutProbe(const GameServices& services, std::vector<DrawnArea>& drawn,
                std::optional<Platform::Rect>& banner)
        : services_(services), game_(App::MakeZindaraGame(services)), drawn_(drawn), banner_(banner) {}

    // Reads the last frame's layout before the game ends.
    ~LayoutProbe() override {
        const Platform::Scene& scene = services_.engine.scene();
        for (const UI::DrawnGraphic& item : UI::CollectDrawOrder(scene)) {
            std::array<Platform::Vec3, 4> corners;
            item.graphic->rectTransform()->GetWorldCorners(corners);
            // Made for each graphic, since the projection depends on the canvas it is drawn on.
            const auto projection = Platform::ScreenProjection::ForCanvas(*item.canvas, scene);
            // Corners 0 and 2 are diagonally opposite and serve as the low and high ends, so the
            // difference between them gives width and height.
            const Vec2 low = projection.ToScreen(corners[0]);
            const Vec2 high = projection.ToScreen(corners[2]);
            drawn_.push_back({Platform::ObjectPathOf(item.graphic->gameObject()),
                              {low.x, low.y, high.x - low.x, high.y - low.y}});
        }
        // With another kind of network, or with no banner showing, the optional stays empty and
        // the tests stop at their first assertion.
        if (auto network = std::dynamic_pointer_cast<Platform::SimulatedAdNetwork>(services_.adNetwork)) {
            if (auto shown = network->Banner()) {
                // In display units; the display is the 540 x 960 portrait layout.
                banner_ = Platform::Rect{shown->area.x * 540.0f, shown->area.y * 960.0f,
                                         shown->area.width * 540.0f, shown->area.height * 960.0f};
            }
        }
        // The real game ends only here, after the measuring, because its end could change the
        // layout being read.
        game_.reset();
    }

private:
    GameServices services_;
    std::unique_ptr<App::HostedGame> game_;
    std::vector<DrawnArea>& drawn_;
    std::optional<Platform::Rect>& banner_;
};

TEST_F(HostRunTest, TheHomeScreensWidgetsStayClearOfTheTopBannersStrip) {
    std::vector<DrawnArea> drawn;
    std::optional<Platform::Rect> banner;
    HostOptions options = Headless(30);
    // The real game is built here, so the run uses the repository's own assets.
    options.assetsDirectory = Testing::SourceDirectory() / "assets";
    App::Run(options, [&](const GameServices& services) {
        return std::make_unique<LayoutProbe>(services, drawn, banner);
    });

    ASSERT_TRUE(banner.has_value()) << "the home screen shows the top banner";
    // Here y grows upward from the bottom of the 960-pixel display, so a large value means near
    // the top.
    ASSERT_GE(banner->y, 800.0f) << "at the top";
    // With nothing drawn, the loop below would check nothing and the test would pass.
    ASSERT_FALSE(drawn.empty());
    bool headerSeen = false;
    for (const DrawnArea& area : drawn) {
        headerSeen = headerSeen || area.name.find("Header") != std::string::npos;
        // The half pixel leaves room for rounding in the conversion from world corners to pixels.
        EXPECT_LE(area.rect.yMax(), banner->y + 0.5f) << area.name << " reaches into the banner's strip";
    }
    EXPECT_TRUE(headerSeen) << "the HUD header is drawn";
}

// The HUD's box above the navigation bar keeps its place while the screens beside
// it are laid out below the top banner: on the tasks screen it must stay clear of
// every row's buttons.
TEST_F(HostRunTest, TheHudsBoxAboveTheNavigationBarLeavesTheTaskRowsButtonsClear) {
    std::vector<DrawnArea> drawn;
    std::optional<Platform::Rect> banner;
    // Pressing in frame 10 leaves both the home screen and the tasks screen a number of frames to
    // settle before the layout is read at the end of frame 30.
    folder.Write("run.txt", "10 press TasksButton\n");
    HostOptions options = Headless(30);
    options.assetsDirectory = Testing::SourceDirectory() / "assets";
    options.scriptFile = folder / "run.txt";
    App::Run(options, [&](const GameServices& services) {
        return std::make_unique<LayoutProbe>(services, drawn, banner);
    });

    ASSERT_TRUE(banner.has_value()) << "the tasks screen shows the top banner";
    std::vector<DrawnArea> hudBoxes;
    std::vector<DrawnArea> rowButtons;
    for (const DrawnArea& area : drawn) {
        // Both fragments have to be in the path, so a HomeButton outside the HUDWindow is not
        // taken for the box.
        if (area.name.find("HUDWindow") != std::string::npos &&
            area.name.find("HomeButton") != std::string::npos) {
            hudBoxes.push_back(area);
        } else if (area.name.find("TaskView") != std::string::npos &&
                   (area.name.find("GoButton") != std::string::npos ||
                    area.name.find("ClaimButton") != std::string::npos)) {
            rowButtons.push_back(area);
        }
    }
    // If a renamed object left either list empty, the pairwise check would pass without comparing
    // anything; these assertions prevent that.
    ASSERT_FALSE(hudBoxes.empty()) << "the HUD's box is drawn";
    ASSERT_FALSE(rowButtons.empty()) << "the task rows' buttons are drawn";
    // The comparisons are strict, so rectangles that only share an edge do not overlap: a box
    // ending at x 100 and a button starting at 100 are clear of each other.
    const auto overlap = [](const Platform::Rect& a, const Platform::Rect& b) {
        return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
    };
    for (const DrawnArea& box : hudBoxes) {
        for (const DrawnArea& button : rowButtons) {
            EXPECT_FALSE(overlap(box.rect, button.rect)) << box.name << " covers " << button.name;
        }
    }
}

TEST_F(HostRunTest, SigtermEndsARunThroughTheNormalTeardown) {
    journal->signalAtFrame = 3;
    HostOptions options = Headless(1);
    options.frames.reset();  // runs in real time until stopped
    const App::RunSummary summary = App::Run(options, Factory());
    EXPECT_EQ(summary.reason, StopReason::Signal);
    // The signal arrives during the third update, and that frame is still finished and counted.
    EXPECT_EQ(summary.frames, 3);
    EXPECT_EQ(journal->events.back(), "scene torn down");
    EXPECT_EQ(Saved("ended"), "yes");
}

TEST_F(HostRunTest, AnErrorInPerFrameWorkIsCountedAndTheRunGoesOn) {
    journal->throwAtFrame = 2;
    testing::internal::CaptureStderr();
    const App::RunSummary summary = App::Run(Headless(5), Factory());
    const std::string reported = testing::internal::GetCapturedStderr();
    // The frame that threw counts as well: all 5 are stepped, and one of them is listed as a
    // failure.
    EXPECT_EQ(summary.frames, 5);
    EXPECT_EQ(summary.frameFailures, 1u);
    EXPECT_NE(reported.find("the game broke"), std::string::npos) << reported;
    EXPECT_EQ(Saved("ended"), "yes");
}

TEST_F(HostRunTest, AGameWhoseSetUpFailsStillEndsAndSavesBeforeTheErrorLeavesTheRun) {
    journal->throwAtFrame = 2;
    journal->setUpFails = true;
    // The error passes on to the caller, but only after the teardown, as the journal and the saves
    // below show.
    EXPECT_THROW(App::Run(Headless(5), Factory()), Platform::SetUpError);
    EXPECT_EQ(journal->events,
              (std::vector<std::string>{"started", "game ended, scene alive", "scene torn down"}));
    EXPECT_EQ(Saved("ended"), "yes");
}

TEST_F(HostRunTest, ABadScriptStopsTheRunBeforeTheGameStarts) {
    // The first line is valid and the second is not. Since the game never starts, the script must
    // be read as a whole beforehand, not line by line as its frames come up.
    folder.Write("run.txt", "1 press Go\n2 wave\n");
    HostOptions options = Headless(5);
    options.scriptFile = folder / "run.txt";
    EXPECT_THROW(App::Run(options, Factory()), App::ScriptError);
    EXPECT_TRUE(journal->events.empty());
}

TEST_F(HostRunTest, ASavesFolderThatCannotHoldTheSavesIsToldNamingItBeforeTheGameStarts) {
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // a run meets it.
    std::ofstream(folder / "a-file") << "not a folder";
    const struct {
        const char* name;
        std::filesystem::path dataDirectory;
        // Folders that refuse new files: the permission a root process does not feel.
        int refusal;
        std::string says;
    } cases[] = {
        {"a file", folder / "a-file", 0, "a-file"},
        {"inside a file", folder / "a-file" / "saves", 0, "a-file/saves"},
        {"no write permission", folder / "locked", EACCES, "locked"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Answers with the error number to fail with, or 0 to let the file through. Comparing the
        // parent folder limits the refusal to files directly inside the saves folder, and the
        // guard lasts for one pass of the loop.
        const Platform::FileFaults::Scoped refuse([&](const std::filesystem::path& path) {
            return path.parent_path() == c.dataDirectory ? c.refusal : 0;
        });
        HostOptions options = Headless(5);
        options.dataDirectory = c.dataDirectory;
        try {
            App::Run(options, Factory());
            // Records the failure without leaving the test, so the remaining cases still run.
            ADD_FAILURE() << "the run went ahead";
        } catch (const App::HostError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("the saves cannot be kept in " + c.dataDirectory.string()),
                      std::string::npos)
                << message;
            // Only the refused case has a known system error, EACCES, whose text the message must
            // carry as well.
            if (c.refusal != 0) {
                EXPECT_NE(message.find("Permission denied"), std::string::npos) << message;
            }
        }
        EXPECT_TRUE(journal->events.empty()) << "the game started";
    }
}

TEST_F(HostRunTest, AMissingAssetsFolderStopsTheRunBeforeAnythingStartsAndIsNamed) {
    HostOptions options = Headless(5);
    options.assetsDirectory = folder / "no-assets";
    try {
        App::Run(options, Factory());
        ADD_FAILURE() << "the run started without its assets";
    } catch (const App::AssetsNotFoundError& error) {
        EXPECT_NE(std::string(error.what()).find("no assets folder at " + (folder / "no-assets").string()),
                  std::string::npos)
            << error.what();
    }
    EXPECT_TRUE(journal->events.empty());
    // The saves folder has not been created either, so the assets are checked before the run
    // touches the disk for its saves.
    EXPECT_FALSE(std::filesystem::exists(folder / "data"));
}

}  // namespace
