// The home window as the game's scene loads it: listed in the windows settings of
// the shipped editor data and made from its template file.

#include <gtest/gtest.h>

#include <memory>

#include "framework/ui/windows/WindowsManager.h"
#include "game/core/scene/GameScene.h"
#include "game/features/mining/view/CurrencyPanel.h"
#include "game/features/mining/view/ResourcePanel.h"
#include "game/features/mining/windows/MiningWindow.h"
#include "platform/ads/ScriptedAdNetwork.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/di/Container.h"
#include "platform/engine/Log.h"
#include "platform/links/RecordingLinks.h"
#include "platform/prefs/MemoryPreferences.h"
#include "support/EngineFixture.h"
#include "support/SourceDirectory.h"

namespace {

// Builds the whole game scene on recording and in-memory services, so the window comes from the
// real assets while nothing reaches the device or the network.
class HomeSceneTest : public Support::EngineTest {
protected:
    ~HomeSceneTest() override {
        // The game goes first, while the engine and preferences it was given still exist. Logging
        // is a process-wide switch, so it is turned back on only after the game's teardown, for
        // the tests that follow.
        game.reset();
        Platform::Log::SetEnabled(true);
    }

    // Declared before the game, which receives it by reference, and so outlives it.
    Platform::MemoryPreferences preferences;
    std::unique_ptr<Game::GameScene> game = std::make_unique<Game::GameScene>(Game::GameSceneServices{
        .engine = engine,
        .preferences = preferences,
        .adNetwork = std::make_shared<Platform::ScriptedAdNetwork>(),
        .audio = std::make_shared<Platform::RecordingAudioBackend>(),
        .links = std::make_shared<Platform::RecordingLinks>(),
        .assetsFolder = Testing::SourceDirectory() / "assets",
    });
};

TEST_F(HomeSceneTest, TheScenesWindowsManagerMakesTheHomeWindowFromItsTemplateHidden) {
    auto& windows = game->container().Resolve<Modules::UI::Windows::WindowsManager>();

    Mining::Windows::MiningWindow* window = windows.GetWindow<Mining::Windows::MiningWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->IsOpened());
    // Two currency panels and one resource panel: changing their number in the shipped template
    // has to be matched here.
    EXPECT_EQ(window->CurrencyPanels().size(), 2u);
    EXPECT_EQ(window->ResourcePanels().size(), 1u);
    EXPECT_NE(window->LevelProgressBar(), nullptr);
}

}  // namespace
