// The tasks and the streak in the composed game: the rows and cards built at start from
// the remote defaults, bad entries skipped with one error line each, the screen opened
// by the HUD's Tasks toggle with its header hidden and the top banner.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "framework/core/signals/SignalsManager.h"
#include "framework/ui/windows/WindowsManager.h"
#include "game/core/scene/GameScene.h"
#include "game/features/hud/controllers/HUDWindowController.h"
#include "game/features/hud/managers/HUDManager.h"
#include "game/features/hud/windows/HUDToggle.h"
#include "game/features/hud/windows/HUDWindow.h"
#include "game/features/tasks/signals/RateSignal.h"
#include "game/features/tasks/windows/TasksWindow.h"
#include "platform/ads/ScriptedAdNetwork.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/di/Container.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/links/RecordingLinks.h"
#include "platform/prefs/MemoryPreferences.h"
#include "platform/share/ScriptedShareSheet.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Toggle.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"
#include "support/SourceDirectory.h"
#include "support/TempDirectory.h"

namespace {

namespace fs = std::filesystem;

class TasksCompositionTest : public Support::EngineTest {
protected:
    // Loading a game switches the ordinary log off for the whole process, so it is switched on
    // again here for the tests that run next.
    ~TasksCompositionTest() override { Platform::Log::SetEnabled(true); }

    // The services are members of the fixture, while the game is owned by the test, so the game is
    // destroyed before the services it was given.
    std::unique_ptr<Game::GameScene> Load(const fs::path& assets = Testing::SourceDirectory() / "assets") {
        return std::make_unique<Game::GameScene>(Game::GameSceneServices{.engine = engine,
                                                                         .preferences = preferences,
                                                                         .adNetwork = network,
                                                                         .audio = audio,
                                                                         .links = links,
                                                                         .shareSheet = shareSheet,
                                                                         .assetsFolder = assets});
    }

    // A copy of the shipped assets whose remote tasks list is `tasks`.
    fs::path AssetsWithTasks(const std::string& tasks) {
        // The copy goes to the temporary folder and leaves the shipped assets untouched. Files
        // already there are not overwritten and would raise an error, so this can be called once
        // per test.
        fs::copy(Testing::SourceDirectory() / "assets", folder.Path() / "assets",
                 fs::copy_options::recursive);
        const fs::path library = folder.Path() / "assets" / "remote" / "JsonLibrary.json";
        std::stringstream text;
        text << std::ifstream(library).rdbuf();
        std::string content = text.str();
        // The replaced part runs from the key's opening quote to the first "]" that ends a line,
        // bracket included, so the rest of the file keeps its place. This relies on no inner array
        // of the list closing at a line end. If the key is absent, replace throws
        // std::out_of_range, so the shipped list is not used unnoticed.
        const std::size_t start = content.find("\"TaskRemoteInfos\"");
        const std::size_t end = content.find("]\n", start);
        content.replace(start, end + 1 - start, "\"TaskRemoteInfos\": " + tasks);
        // The temporary stream is closed at the end of this statement, so the file is completely
        // written before a game reads it.
        std::ofstream(library) << content;
        return folder.Path() / "assets";
    }

    Tasks::Windows::TasksWindow& Window(Game::GameScene& game) {
        return *game.container()
                    .Resolve<Modules::UI::Windows::WindowsManager>()
                    .GetWindow<Tasks::Windows::TasksWindow>();
    }
    // Looks only at the window's direct children. A container that does not exist gives 0, the
    // same as an empty one, so a renamed container shows up as a wrong count.
    std::size_t Count(Tasks::Windows::TasksWindow& window, const char* container) {
        for (std::size_t i = 0; i < window.transform().childCount(); ++i) {
            Platform::Transform& child = window.transform().GetChild(i);
            if (child.gameObject().name() == container) {
                return child.childCount();
            }
        }
        return 0;
    }

    Testing::TempDirectory folder;
    Platform::MemoryPreferences preferences;
    std::shared_ptr<Platform::ScriptedAdNetwork> network = std::make_shared<Platform::ScriptedAdNetwork>();
    std::shared_ptr<Platform::RecordingAudioBackend> audio =
        std::make_shared<Platform::RecordingAudioBackend>();
    std::shared_ptr<Platform::RecordingLinks> links = std::make_shared<Platform::RecordingLinks>();
    // The share sheet works on the engine's queue. The engine belongs to the base class and is
    // therefore built before this member.
    std::shared_ptr<Platform::ScriptedShareSheet> shareSheet =
        std::make_shared<Platform::ScriptedShareSheet>(engine.queue());
};

TEST_F(TasksCompositionTest,
       TheShippedDefaultsBuildEveryCardAndRowAndTheTasksToggleOpensTheScreenHeaderless) {
    // Every ad type is loaded before the game starts, so a banner is ready when the screen asks
    // for one.
    network->SetLoaded(Platform::AdTypeFlags::All, true);
    auto game = Load();
    Step(3);
    Tasks::Windows::TasksWindow& window = Window(*game);
    EXPECT_EQ(Count(window, "DailyRewards"), 7u);
    EXPECT_EQ(Count(window, "Tasks"), 4u);
    // The cards and rows counted above already exist while the window is closed, so they are built
    // at start and not on opening.
    EXPECT_FALSE(window.IsOpened());

    HUD::Controllers::HUDWindowController* hud = nullptr;
    ASSERT_TRUE(game->container().Resolve<HUD::Managers::HUDManager>().TryGetController(hud));
    // Startup may talk to the ad network as well. Remembering the number of calls lets the test
    // look only at those made after the toggle.
    const std::size_t callsBefore = network->Calls().size();
    // Goes through the HUD's toggle and not the window itself, so the link between the two is
    // tested too.
    hud->Window()->ToggleOf(HUD::Windows::HUDToggle::Tasks)->SetIsOn(true);
    Step();

    EXPECT_TRUE(window.IsOpened());
    EXPECT_FALSE(hud->Window()->HeaderObject()->activeSelf());
    const std::vector<std::string> calls(network->Calls().begin() + static_cast<std::ptrdiff_t>(callsBefore),
                                         network->Calls().end());
    EXPECT_THAT(calls, ::testing::Contains(::testing::HasSubstr("Show(")));
}

TEST_F(TasksCompositionTest, BadEntriesAreSkippedWithOneErrorLineEachAndTwoRateUsRowsStartFine) {
    // Seven entries, of which three are reported as errors and four become rows. The last entry
    // repeats the saveGuid "c1" and draws only a warning, so it keeps its row.
    const fs::path assets = AssetsWithTasks(R"([
        null,
        {"$type": "NoSuchTask", "label": "x", "saveGuid": "g0"},
        {"$type": "RateUsRemoteInfo", "label": "Rate", "saveGuid": ""},
        {"$type": "RateUsRemoteInfo", "label": "Rate", "saveGuid": "r1"},
        {"$type": "RateUsRemoteInfo", "label": "Rate again", "saveGuid": "r2"},
        {"$type": "CurrencyTaskRemoteInfo", "label": "Earn", "saveGuid": "c1", "currency": {"key": {"id": 0, "value": 0}, "value": 1e30}},
        {"$type": "CurrencyTaskRemoteInfo", "label": "Earn too", "saveGuid": "c1", "currency": {"key": {"id": 0, "value": 0}, "value": 10}}
    ])");
    // Set up before the game is loaded, so that nothing logged during loading is missed.
    Testing::LogCapture log;
    auto game = Load(assets);
    Platform::Log::SetEnabled(true);  // the game switched the ordinary log off; the warning is one
    // The warning is expected in the log although ordinary logging was off until the line above,
    // so the tasks are built during these steps. Switching the log on after them would lose it.
    Step(3);

    EXPECT_EQ(Count(Window(*game), "Tasks"), 4u);
    const auto errors = log.AtLeast(Platform::LogLevel::Error);
    // Counts only lines that begin with this prefix, so errors from other parts of the game do not
    // disturb the number.
    EXPECT_EQ(std::count_if(errors.begin(), errors.end(),
                            [](const std::string& line) { return line.find("Tasks: task ") == 0; }),
              3);
    EXPECT_TRUE(log.AnyContains("saveGuid of an earlier task"));
    // Both rate-us rows hear the one declared signal.
    game->container().Resolve<Modules::Signals::SignalsManager>().Fire(Tasks::Signals::RateSignal{});
}

}  // namespace
