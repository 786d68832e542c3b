#include "app/host/Host.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/input/InputScript.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/input/Collider.h"
#include "platform/prefs/FilePreferences.h"
#include "platform/prefs/Preferences.h"
#include "platform/render/Camera.h"
#include "platform/render/sdl/SdlHandles.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/Screen.h"
#include "support/PlacedRect.h"
#include "support/TempDirectory.h"

namespace {

using App::GameServices;
using App::HostOptions;
using App::StopReason;
using Platform::Vec2;
namespace UI = Platform::UI;

// What the test game saw, shared with the test.
struct Journal {
    std::vector<std::string> events;
    int clicks = 0;
    std::vector<int> clickFrames;
    int taps = 0;
    int screenWidth = 0;
    // Frame in whose update the game throws, or raises SIGTERM; 0 for never.
    int throwAtFrame = 0;
    int signalAtFrame = 0;
};

class FrameWatcher : public Platform::Component {
public:
    explicit FrameWatcher(std::shared_ptr<Journal> journal) : journal_(std::move(journal)) {}

protected:
    void OnUpdate() override {
        const int frame = Platform::Engine::Current().clock().frameCount;
        if (frame == journal_->throwAtFrame) {
            throw std::runtime_error("the game broke");
        }
        if (frame == journal_->signalAtFrame) {
            std::raise(SIGTERM);
        }
    }
    void OnDestroyed() override { journal_->events.push_back("scene torn down"); }

private:
    std::shared_ptr<Journal> journal_;
};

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
        journal_->screenWidth = UI::Screen::width();
        scene.CreateObject("Main Camera").AddComponent<Platform::Camera>();
        auto& character = scene.CreateObject("Character");
        character.AddComponent<Platform::Collider>().SetCircle(1.0f);
        character.AddComponent<TapCounter>(journal_);
        character.AddComponent<FrameWatcher>(journal_);
        auto& canvas = scene.CreateObject("Canvas");
        canvas.AddComponent<UI::Canvas>();
        auto& go = Support::PlaceRect(scene, canvas, "Go", {0, 0, 100, 100});
        go.AddComponent<UI::Image>();
        go.AddComponent<UI::Button>().onClick.AddListener([journal = journal_, &engine = services.engine] {
            ++journal->clicks;
            journal->clickFrames.push_back(engine.clock().frameCount);
        });
        journal_->events.push_back("started");
    }

    ~TestGame() override {
        journal_->events.push_back(services_.engine.scene().Find("Go") != nullptr
                                       ? "game ended, scene alive"
                                       : "game ended after the scene");
        services_.preferences.SetString("ended", "yes");
    }

private:
    GameServices services_;
    std::shared_ptr<Journal> journal_;
};

class HostRunTest : public ::testing::Test {
protected:
    void TearDown() override { UI::Screen::Reset(); }

    HostOptions Headless(int frames) const {
        HostOptions options;
        options.headless = true;
        options.frames = frames;
        options.dataDirectory = folder / "data";
        return options;
    }

    App::GameFactory Factory() {
        return [journal = journal](const GameServices& services) {
            return std::make_unique<TestGame>(services, journal);
        };
    }

    std::string Saved(const std::string& key) const {
        Platform::FilePreferences preferences(folder / "data");
        return preferences.GetString(key);
    }

    Testing::TempDirectory folder;
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
};

TEST_F(HostRunTest, AHeadlessRunStepsTheFramesAskedThenEndsTheGameBeforeTheSceneAndWritesTheSaves) {
    HostOptions options = Headless(4);
    options.width = 320;
    const App::RunSummary summary = App::Run(options, Factory());
    EXPECT_EQ(summary.reason, StopReason::FramesDone);
    EXPECT_EQ(summary.frames, 4);
    EXPECT_EQ(summary.times.work().count, 4u);
    EXPECT_EQ(journal->screenWidth, 320);
    EXPECT_EQ(journal->events,
              (std::vector<std::string>{"started", "game ended, scene alive", "scene torn down"}));
    EXPECT_EQ(Saved("ended"), "yes");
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
    EXPECT_EQ(journal->clicks, 2);
    EXPECT_EQ(journal->clickFrames, (std::vector<int>{2, 3}));
    EXPECT_EQ(journal->taps, 1);
    EXPECT_NE(told.find("zindara: the script has events up to frame 9"), std::string::npos) << told;
}

TEST_F(HostRunTest, AScriptedPressThatFindsNothingIsToldOnStandardErrorEvenWithTheLogOff) {
    folder.Write("run.txt", "2 press Stop\n");
    HostOptions options = Headless(3);
    options.scriptFile = folder / "run.txt";
    Platform::Log::SetEnabled(false);
    ::testing::internal::CaptureStderr();
    App::Run(options, Factory());
    const std::string told = ::testing::internal::GetCapturedStderr();
    Platform::Log::SetEnabled(true);
    EXPECT_NE(told.find("run.txt:1: nothing named 'Stop'"), std::string::npos) << told;
}

TEST_F(HostRunTest, AHeadlessRunSavesAScreenshotOfItsLastFrameWithoutADisplay) {
    HostOptions options = Headless(2);
    options.screenshotFile = folder / "last.png";
    App::Run(options, Factory());
    Platform::Sdl::SurfacePtr picture(IMG_Load((folder / "last.png").c_str()));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->w, 540);
    EXPECT_EQ(picture->h, 960);
}

TEST_F(HostRunTest, SigtermEndsARunThroughTheNormalTeardown) {
    journal->signalAtFrame = 3;
    HostOptions options = Headless(1);
    options.frames.reset();  // runs in real time until stopped
    const App::RunSummary summary = App::Run(options, Factory());
    EXPECT_EQ(summary.reason, StopReason::Signal);
    EXPECT_EQ(summary.frames, 3);
    EXPECT_EQ(journal->events.back(), "scene torn down");
    EXPECT_EQ(Saved("ended"), "yes");
}

TEST_F(HostRunTest, AGameThatThrowsStillEndsAndSavesBeforeTheErrorLeavesTheRun) {
    journal->throwAtFrame = 2;
    EXPECT_THROW(App::Run(Headless(5), Factory()), std::runtime_error);
    EXPECT_EQ(journal->events,
              (std::vector<std::string>{"started", "game ended, scene alive", "scene torn down"}));
    EXPECT_EQ(Saved("ended"), "yes");
}

TEST_F(HostRunTest, ABadScriptStopsTheRunBeforeTheGameStarts) {
    folder.Write("run.txt", "1 press Go\n2 wave\n");
    HostOptions options = Headless(5);
    options.scriptFile = folder / "run.txt";
    EXPECT_THROW(App::Run(options, Factory()), App::ScriptError);
    EXPECT_TRUE(journal->events.empty());
}

TEST_F(HostRunTest, AMissingAssetsFolderStopsTheRunBeforeAnythingStartsAndIsNamed) {
    HostOptions options = Headless(5);
    options.assetsDirectory = folder / "no-assets";
    try {
        App::Run(options, Factory());
        ADD_FAILURE() << "the run started without its assets";
    } catch (const App::AssetsNotFoundError& error) {
        EXPECT_NE(std::string(error.what()).find((folder / "no-assets").string()), std::string::npos)
            << error.what();
    }
    EXPECT_TRUE(journal->events.empty());
    EXPECT_FALSE(std::filesystem::exists(folder / "data"));
}

}  // namespace
