/*
 * Assembles a working tasks window for tests from a scene, the rewards and the controllers behind
 * the window. Construction registers the component types, loads the window template and wires the
 * window controllers; Start() then initializes the data controllers and runs the day roll. The
 * data controllers share one data manager, and the game clock can be pinned, best before Start(),
 * whose controllers hold that clock.
 */
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "framework/ui/windows/WindowsContainer.h"
#include "framework/ui/windows/WindowsManager.h"
#include "framework/ui/windows/WindowsSettings.h"
#include "game/core/game/controllers/GameDataController.h"
#include "game/core/game/controllers/GameTimeController.h"
#include "game/core/game/time/GameClock.h"
#include "game/features/dailyrewards/controllers/DailyRewardController.h"
#include "game/features/dailyrewards/controllers/DailyRewardsDataController.h"
#include "game/features/dailyrewards/controllers/DailyRewardsDayController.h"
#include "game/features/dailyrewards/controllers/DailyRewardsWindowController.h"
#include "game/features/dailyrewards/view/DailyRewardView.h"
#include "game/features/tasks/controllers/TasksDataController.h"
#include "game/features/tasks/controllers/TasksWindowController.h"
#include "game/features/tasks/windows/TasksComponentTypes.h"
#include "game/features/tasks/windows/TasksWindow.h"
#include "platform/assets/ComponentTypes.h"
#include "platform/assets/TemplateLoader.h"
#include "platform/engine/Scene.h"
#include "platform/ui/UIComponentTypes.h"
#include "support/SourceDirectory.h"
#include "support/game/RewardsWorld.h"

namespace Support::Game {

// A UTC moment: `date` at `hour`:`minute`.
inline ::Game::Time::UtcTime Utc(std::chrono::year_month_day date, int hour, int minute = 0) {
    // The parts add up as durations: 1970-01-02 at 3:30 is 24 h + 3 h + 30 min = 1650 minutes
    // since the epoch. Nothing clamps them, so hour 24 means the next midnight.
    return ::Game::Time::UtcTime(std::chrono::sys_days(date).time_since_epoch() + std::chrono::hours(hour) +
                                 std::chrono::minutes(minute));
}

// The tasks window from the shipped templates under a windows container in `scene`,
// over a started wallet and the rewards (RewardsWorld), with the game record, a clock
// pinned at `now`, the streak's and the tasks' records on the player's store.
class TasksWorld {
public:
    // Members are built in declaration order, and Settings() uses types and loader, so both must
    // stay declared above settings. The container lives in scene, which has to outlive this
    // object.
    explicit TasksWorld(Platform::Scene& scene)
        : container(scene.CreateObject("Windows").AddComponent<Modules::UI::Windows::WindowsContainer>()),
          settings(Settings()),
          windowsManager(container, settings),
          tasksWindowController(windowsManager),
          dailyWindowController(windowsManager) {}

    Tasks::Windows::TasksWindow& Window() { return *tasksWindowController.Window(); }
    Modules::Data::Managers::DataManager& DataManager() { return rewards.player.dataManager; }
    CountingPreferences& Preferences() { return rewards.player.preferences; }

    // The first frame's hooks and the day roll, as the start-up runs them.
    void Start() {
        // gameTime is built over gameData, and day over dailyData and gameTime, so the day roll
        // comes last.
        gameData.Initialize();
        gameTime.Initialize();
        dailyData.Initialize();
        tasksData.Initialize();
        day.Execute();
    }

    // A card for `day` granting `reward`, as the card builder makes it.
    DailyRewards::Controllers::DailyRewardController& MakeCard(
        std::int32_t dayNumber, std::shared_ptr<Rewards::Configs::RewardData> reward) {
        auto info = std::make_unique<DailyRewards::Configs::DailyRewardRemoteInfo>();
        info->day = dayNumber;
        info->reward = Rewards::Configs::RewardEntry(std::move(reward));
        std::shared_ptr<Rewards::Models::RewardModel> model;
        // A failed expectation is recorded but does not stop the function; the card is then built
        // with whatever model holds, null at the start.
        EXPECT_TRUE(rewards.factory.TryCreateModel(info->reward.data.get(), model));
        DailyRewards::View::DailyRewardView* view = Window().CreateDailyRewardView();
        cardViews.push_back(view);
        cards.push_back(std::make_unique<DailyRewards::Controllers::DailyRewardController>(
            rewards.manager, day, rewards.playerManager,
            std::make_shared<const DailyRewards::Models::DailyRewardModel>(*info, std::move(model)), *view));
        // Moved only now, because the card's model above is built from *info. The unique_ptr
        // elements keep the returned reference valid when the vectors grow.
        cardInfos.push_back(std::move(info));
        return *cards.back();
    }

    // Declared first because DataManager() reaches into it while the controllers below are being
    // constructed.
    RewardsWorld rewards;
    Platform::ComponentTypes types;
    Platform::TemplateLoader loader{Testing::SourceDirectory() / "assets", types};
    Modules::UI::Windows::WindowsContainer& container;
    Modules::UI::Windows::WindowsSettings settings;
    Modules::UI::Windows::WindowsManager windowsManager;
    Tasks::Controllers::TasksWindowController tasksWindowController;
    DailyRewards::Controllers::DailyRewardsWindowController dailyWindowController;

    // While empty, the clock falls back to UtcNow(); once set, each reading returns this value.
    // The clock's lambda captures this, so the object must stay at one address.
    std::optional<::Game::Time::UtcTime> now;
    ::Game::Time::GameClock clock{[this] { return now.value_or(::Game::Time::FileTime::UtcNow()); }};
    ::Game::Controllers::GameDataController gameData{DataManager(), clock};
    ::Game::Controllers::GameTimeController gameTime{gameData, clock};
    DailyRewards::Controllers::DailyRewardsDataController dailyData{DataManager()};
    DailyRewards::Controllers::DailyRewardsDayController day{dailyData, gameTime, clock};
    Tasks::Controllers::TasksDataController tasksData{DataManager()};

    // One index means the same card in all three vectors. Members are destroyed in reverse order,
    // so controllers go before infos; the views are plain pointers not deleted here.
    std::vector<std::unique_ptr<DailyRewards::Configs::DailyRewardRemoteInfo>> cardInfos;
    std::vector<DailyRewards::View::DailyRewardView*> cardViews;
    std::vector<std::unique_ptr<DailyRewards::Controllers::DailyRewardController>> cards;

private:
    std::vector<Platform::ObjectTemplate> Settings() {
        // loader was built over types, so both registrations run before the template is loaded.
        Platform::UI::RegisterUIComponentTypes(types);
        Tasks::Windows::RegisterComponentTypes(types,
                                               [this](std::string_view path) { return loader.Load(path); });
        return {*loader.Load("windows/TasksWindow.json")};
    }
};

}  // namespace Support::Game
