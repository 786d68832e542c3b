// The task rows: the saved entries matched by saveGuid, the currency progress, the
// share and rate-us rows, and the claim.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <ostream>
#include <string>

#include "framework/core/common/settings/ScriptableLibrary.h"
#include "framework/core/configurations/ConfigurationsManager.h"
#include "framework/ui/states/StateArguments.h"
#include "framework/ui/states/StateAttribute.h"
#include "framework/ui/states/StatesManager.h"
#include "game/core/common/configs/LinksConfigurationSO.h"
#include "game/core/common/keys/CommonKeys.h"
#include "game/core/common/keys/SaveKeys.h"
#include "game/features/tasks/configs/TasksRemoteInfo.h"
#include "game/features/tasks/controllers/CurrencyTaskController.h"
#include "game/features/tasks/controllers/RateUsTaskController.h"
#include "game/features/tasks/controllers/ShareTaskController.h"
#include "game/features/tasks/signals/RateSignal.h"
#include "game/features/tasks/view/ProgressBarView.h"
#include "game/features/tasks/view/TaskView.h"
#include "platform/engine/GameObject.h"
#include "platform/serialization/EngineJsonWriter.h"
#include "platform/serialization/JsonReader.h"
#include "platform/share/ScriptedShareSheet.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "support/LogCapture.h"
#include "support/UIFixture.h"
#include "support/game/TasksWorld.h"

namespace {

using Common::Keys::CommonKeys;
using Common::Keys::SaveKeys;
using Platform::ShareOutcome;
using Platform::ShareResult;
using Support::Game::CurrencyReward;
using Tasks::Data::FillTaskData;
using Tasks::Data::SimpleTaskData;
using Tasks::Data::TasksData;
using Tasks::Models::TaskState;

// Fixture that builds real task controllers over a test world and looks at their views, the purse
// and the saved record. A test makes a row with CurrencyRow or ShareRow, causes a gain or a button
// press, then reads the controller's state or the bar text. Row n in rows uses view n in views,
// because building a row also makes one view.
class TasksTest : public Support::UITest {
protected:
    // The members exist before this body runs, so configurations was built over a library that was
    // still empty. The share test relies on the links added here being found through it
    // afterwards.
    TasksTest() {
        auto links = std::make_shared<Common::Configs::LinksConfigurationSO>();
        links->STORE_PAGE_URL = "https://store.example/zindara";
        library.variants.push_back(links);
        world.tasksData.Initialize();
    }

    using Wallet = Player::Controllers::PlayerCurrencyController;
    Wallet& Purse() { return *world.rewards.player.wallet; }
    float Coins() {
        Wallet::CurrencyModelPtr model;
        EXPECT_TRUE(Purse().TryGetCurrency(CommonKeys::CoinKey, model));
        return model->Value();
    }
    // ASSERT_TRUE needs a function returning void, and a failure leaves only this helper: the
    // calling test goes on.
    void Earn(Modules::Common::Key key, float amount) {
        Wallet::CurrencyModelPtr model;
        ASSERT_TRUE(Purse().TryAddCurrency(key, amount, model));
    }
    // Reads the record back through the data manager instead of looking at the list in
    // world.tasksData, so a test sees what was saved and not just what is held in memory.
    TasksData Stored() { return world.DataManager().Load(SaveKeys::TASKS_SAVE_KEY, TasksData()); }

    // Builds a task's remote info with the fields shared by the kinds. The label must be set
    // before guid is moved from, or it could lose its text. A null reward stands for a task that
    // grants nothing.
    template <class Info>
    std::shared_ptr<Info> Entry(std::string guid,
                                std::shared_ptr<Rewards::Configs::RewardData> reward = nullptr) {
        auto info = std::make_shared<Info>();
        info->label = "task " + guid;
        info->saveGuid = std::move(guid);
        info->reward = Rewards::Configs::RewardEntry(std::move(reward));
        return info;
    }

    // Adds a view to the window and remembers it by raw pointer. Views are kept in creation order,
    // so views[0] belongs to the first row a test builds.
    Tasks::View::TaskView& NewRow() {
        Tasks::View::TaskView* view = world.Window().CreateTaskView();
        views.push_back(view);
        return *view;
    }
    Tasks::View::ProgressBarView& Bar(Tasks::View::TaskView& view) {
        // The bar is made under the row's "Progress" place, its second child.
        return *view.gameObject()
                    .transform()
                    .GetChild(1)
                    .GetChild(0)
                    .gameObject()
                    .GetComponent<Tasks::View::ProgressBarView>();
    }

    // Builds a currency row for coins. A test that passes its own data keeps a shared pointer to
    // it, so it can preset the progress before the row exists and read it afterwards. The data
    // goes straight to the controller and is not entered in world.tasksData.
    Tasks::Controllers::CurrencyTaskController& CurrencyRow(
        float target, std::shared_ptr<Rewards::Configs::RewardData> reward = nullptr,
        std::shared_ptr<FillTaskData> data = nullptr) {
        auto info = Entry<Tasks::Configs::CurrencyTaskRemoteInfo>("coins", std::move(reward));
        info->currency = {CommonKeys::CoinKey, target};
        if (data == nullptr) {
            // The saved maximum is an integer, so the target is cut to a whole number here: 100.0f
            // becomes 100.
            data = std::make_shared<FillTaskData>("coins", static_cast<std::int32_t>(target));
        }
        rows.push_back(std::make_unique<Tasks::Controllers::CurrencyTaskController>(
            states, world.rewards.playerManager, world.tasksData, world.rewards.factory,
            world.rewards.manager, std::move(info), std::move(data), NewRow()));
        // The cast holds because the element was pushed just above. The reference stays good when
        // rows grows, since the vector moves only the owning pointers and not the controllers.
        return static_cast<Tasks::Controllers::CurrencyTaskController&>(*rows.back());
    }

    // Builds a share row that needs count shared results, with its progress starting from new
    // data.
    Tasks::Controllers::ShareTaskController& ShareRow(std::int32_t count) {
        auto info = Entry<Tasks::Configs::ShareTaskRemoteInfo>("share");
        info->count = count;
        // Set to differ from the link in the library, so the request shows which of the two the
        // controller used.
        info->shareUrl = "https://remote.example/not-this";
        rows.push_back(std::make_unique<Tasks::Controllers::ShareTaskController>(
            world.tasksData, std::vector<Platform::ShareSheet*>{&shareSheet}, configurations,
            world.rewards.factory, world.rewards.manager, std::move(info),
            std::make_shared<FillTaskData>("share", count), NewRow()));
        return static_cast<Tasks::Controllers::ShareTaskController&>(*rows.back());
    }

    std::string BarText(std::size_t row) { return Bar(*views.at(row)).ProgressBarText()->text(); }
    // Raises the click directly, even if the button's object is inactive. Tests use this to press
    // a hidden Claim button and check that the controller itself refuses.
    void Press(Platform::UI::Button* button) { button->onClick.Raise(); }

    // Declared first because the rows borrow its managers and views. Members are destroyed in
    // reverse order, so it outlives them.
    Support::Game::TasksWorld world{scene()};
    Modules::Common::ScriptableLibrary library;
    Modules::Configurations::Managers::ConfigurationsManager configurations{library};
    // Holds no states. The test that opens a dialog builds a manager of its own.
    Modules::States::StatesManager states{{}};
    // Share results pass through this queue, so a test drains it after a sheet finishes and before
    // it reads the progress.
    Platform::MainThreadQueue queue;
    Platform::ScriptedShareSheet shareSheet{queue};
    std::vector<Tasks::View::TaskView*> views;
    // Declared last so that the controllers are destroyed before the views, queue, sheet and
    // managers they were given.
    std::vector<std::unique_ptr<Tasks::Controllers::TaskController>> rows;
};

// ---- saved entries matched by saveGuid ----

TEST_F(TasksTest, AnEntryIsAppendedAndSavedOnceThenFoundAgainByGuidAndKind) {
    // No entry matches yet, so the default passed in is appended and the record is written once.
    auto first = world.tasksData.GetTaskData("a", std::make_shared<FillTaskData>("a", 100));
    EXPECT_EQ(world.Preferences().Writes(SaveKeys::TASKS_SAVE_KEY), 1);

    // The guid and kind match, so the first object comes back and the new default with its maximum
    // of 50 is dropped. Nothing changed, so the write count stays at 1.
    auto again = world.tasksData.GetTaskData("a", std::make_shared<FillTaskData>("a", 50));
    EXPECT_EQ(again, first);
    EXPECT_EQ(again->progress.max, 100);  // a changed target leaves the saved one
    EXPECT_EQ(world.Preferences().Writes(SaveKeys::TASKS_SAVE_KEY), 1);

    // The same guid with another kind is no match: a second entry is added beside the first.
    auto otherKind = world.tasksData.GetTaskData("a", std::make_shared<SimpleTaskData>("a"));
    EXPECT_EQ(world.tasksData.Data().taskDatas.size(), 2u);
    // The two pointers have different types, so both are cast to their common base to be compared.
    EXPECT_NE(std::static_pointer_cast<Tasks::Data::TaskData>(otherKind),
              std::static_pointer_cast<Tasks::Data::TaskData>(first));
}

TEST_F(TasksTest, TheRecordReadsBackEveryConcreteKindAndKeepsOrphans) {
    auto fill = std::make_shared<FillTaskData>("a", 100);
    fill->progress.value = 30;
    auto simple = std::make_shared<SimpleTaskData>("orphan");
    simple->isDone = true;
    simple->isClaimed = true;
    // Saved behind the back of world.tasksData, whose list knows nothing of these entries until
    // Load is called below.
    world.DataManager().Save(SaveKeys::TASKS_SAVE_KEY, TasksData{{fill, simple}});
    // Fixes the exact saved text. The $type field names the concrete kind, which is what lets a
    // list of base pointers be read back as the right classes; a change in names or field order
    // fails here.
    EXPECT_EQ(
        Platform::Serialization::WriteEngineJson(TasksData{{fill, simple}}),
        R"({"taskDatas":[{"$type":"FillTaskData","guid":"a","isClaimed":false,"progress":{"value":30,"max":100}},)"
        R"({"$type":"SimpleTaskData","guid":"orphan","isClaimed":true,"isDone":true}]})");

    world.tasksData.Load();
    // Adding an entry saves the whole list again. The entry "orphan" was not asked for by any task
    // in this run and must still be in that save, giving 2 loaded + 1 new = 3.
    world.tasksData.GetTaskData("b", std::make_shared<FillTaskData>("b", 5));

    const TasksData stored = Stored();
    ASSERT_EQ(stored.taskDatas.size(), 3u);
    // The dynamic casts give null if an entry was read back as the base or as the wrong kind, and
    // the assertions below stop before such a pointer is used.
    auto readFill = std::dynamic_pointer_cast<FillTaskData>(stored.taskDatas[0]);
    auto readSimple = std::dynamic_pointer_cast<SimpleTaskData>(stored.taskDatas[1]);
    ASSERT_NE(readFill, nullptr);
    ASSERT_NE(readSimple, nullptr);
    EXPECT_EQ(readFill->progress.value, 30);
    EXPECT_TRUE(readSimple->isDone);
    EXPECT_EQ(stored.taskDatas[2]->guid, "b");
}

// ---- the currency row ----

struct DeltaCase {
    // Becomes the suffix of the test's name, so it must be unique in the table and made of
    // letters, digits or underscores.
    const char* name;
    Modules::Common::Key key;
    // Progress already in the data when the row is built.
    std::int32_t before;
    // Change made to the purse; a negative value means spending that amount.
    float delta;
    std::int32_t after;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// DeltaCase. Without it a failure would print the struct as raw bytes.
void PrintTo(const DeltaCase& test, std::ostream* out) {
    *out << test.name;
}

class CurrencyDeltaTest : public TasksTest, public ::testing::WithParamInterface<DeltaCase> {};

TEST_P(CurrencyDeltaTest, OnlyGainsOfTheTasksCurrencyCountTruncatedAndHeldAtTheIntegerEnd) {
    const DeltaCase& test = GetParam();
    auto data = std::make_shared<FillTaskData>("coins", 100);
    data->progress.value = test.before;
    CurrencyRow(100.0f, nullptr, data);
    // Spending needs a balance, so 1000 is earned first. For SpendingAddsNothing the progress goes
    // from 5 to 1005 by that gain, is put back to 5, and must still be 5 after 3 are removed.
    if (test.delta < 0) {
        Earn(test.key, 1000.0f);
        // Undoes the progress from the preparing gain; the row shares this object, so it sees the
        // reset.
        data->progress.value = test.before;
        ASSERT_TRUE(Purse().TryRemoveCurrency(test.key, static_cast<int>(-test.delta)));
    } else {
        Earn(test.key, test.delta);
    }
    EXPECT_EQ(data->progress.value, test.after);
}

// Far above the largest 32-bit integer. Converting such a float to an integer is undefined in C++,
// so the limit has to be applied before the conversion.
constexpr float HUGE_GAIN = 1e20f;

// The cases sit at the edges of the rule. 2.9 gives 2, so gains are cut and not rounded. The last
// case starts 5 below the integer maximum and gains 30, which would overflow in plain 32-bit
// addition.
INSTANTIATE_TEST_SUITE_P(
    Table, CurrencyDeltaTest,
    ::testing::Values(DeltaCase{"AWholeGainAddsIt", CommonKeys::CoinKey, 0, 30.0f, 30},
                      DeltaCase{"AFractionIsTruncated", CommonKeys::CoinKey, 0, 2.9f, 2},
                      DeltaCase{"AGainBelowOneAddsNothing", CommonKeys::CoinKey, 5, 0.9f, 5},
                      DeltaCase{"SpendingAddsNothing", CommonKeys::CoinKey, 5, -3.0f, 5},
                      DeltaCase{"AnotherCurrencyAddsNothing", CommonKeys::ExperienceKey, 5, 30.0f, 5},
                      DeltaCase{"AHugeGainIsHeldAtTheEnd", CommonKeys::CoinKey, 10, HUGE_GAIN,
                                std::numeric_limits<std::int32_t>::max()},
                      DeltaCase{"ASumPastTheEndIsHeldThere", CommonKeys::CoinKey,
                                std::numeric_limits<std::int32_t>::max() - 5, 30.0f,
                                std::numeric_limits<std::int32_t>::max()}),
    [](const ::testing::TestParamInfo<DeltaCase>& test) { return std::string(test.param.name); });

// The gains of 30 and 80 take the progress to 110, past the target of 100. The text shows the sum
// as it is, while the slider stops at its maximum and the Go button gives way to Claim.
TEST_F(TasksTest, TheBarShowsTheRealProgressInEveryStateAndTheLookFollowsIt) {
    auto& row = CurrencyRow(100.0f);
    Earn(CommonKeys::CoinKey, 30.0f);
    EXPECT_EQ(BarText(0), "30/100");
    EXPECT_EQ(row.State(), TaskState::InProgress);
    EXPECT_TRUE(views[0]->GoButton()->gameObject().activeSelf());
    EXPECT_FALSE(views[0]->ClaimButton()->gameObject().activeSelf());

    Earn(CommonKeys::CoinKey, 80.0f);
    EXPECT_EQ(row.State(), TaskState::Done);
    EXPECT_EQ(BarText(0), "110/100");
    EXPECT_FLOAT_EQ(Bar(*views[0]).ProgressSlider()->value(), 100.0f);  // the slider stays in its range
    EXPECT_FALSE(views[0]->GoButton()->gameObject().activeSelf());
    EXPECT_TRUE(views[0]->ClaimButton()->gameObject().activeSelf());
    EXPECT_EQ(views[0]->BackgroundImage()->sprite(), "task_done");
}

// No currency changes here, so the bar text and the state must come from the data at construction.
// With a target of 0, a progress of 0 already meets it.
TEST_F(TasksTest, ARowCompleteWhenBuiltShowsItsRealValuesAndATargetOfZeroIsDoneAtOnce) {
    auto data = std::make_shared<FillTaskData>("coins", 100);
    data->progress.value = 250;
    CurrencyRow(100.0f, nullptr, data);
    auto& zero = CurrencyRow(0.0f);
    EXPECT_EQ(BarText(0), "250/100");
    EXPECT_EQ(zero.State(), TaskState::Done);
}

// ---- the claim ----

TEST_F(TasksTest, AClaimIsTakenOnlyWhenDoneGrantsTheRewardAndIsFinal) {
    // The reward is in the currency the task counts, so the claim feeds the progress of the row
    // being claimed. The balance and the progress run 10, 50, then 75 with the reward, and 80
    // after the last gain.
    auto& row = CurrencyRow(50.0f, CurrencyReward(CommonKeys::CoinKey, 25.0f));
    Earn(CommonKeys::CoinKey, 10.0f);
    Press(views[0]->ClaimButton());  // still in progress
    EXPECT_EQ(row.State(), TaskState::InProgress);
    EXPECT_FLOAT_EQ(Coins(), 10.0f);

    Earn(CommonKeys::CoinKey, 40.0f);
    Press(views[0]->ClaimButton());
    EXPECT_EQ(row.State(), TaskState::Claimed);
    EXPECT_FLOAT_EQ(Coins(), 75.0f);  // 50 earned and the reward of 25, whose gain counts on

    // A repeated press must not grant the reward again.
    Press(views[0]->ClaimButton());
    EXPECT_FLOAT_EQ(Coins(), 75.0f);
    // The progress still counts after the claim, and that change must not turn the state back to
    // Done.
    Earn(CommonKeys::CoinKey, 5.0f);
    EXPECT_EQ(row.State(), TaskState::Claimed);
    EXPECT_EQ(BarText(0), "80/50");
}

TEST_F(TasksTest, AClaimWhoseRewardDoesNotApplyLeavesTheRowDoneAndATaskWithoutRewardIsSimplyClaimed) {
    // Both rows have a target of 0, so they are Done when built and the presses test the claim
    // alone. This one's reward has type None, which cannot be granted.
    auto& broken = CurrencyRow(0.0f, Support::Game::ResourceReward(Rewards::Configs::ResourceRewardType::None,
                                                                   CommonKeys::EnergyKey, {1.0f, 1.0f}));
    auto& plain = CurrencyRow(0.0f);
    // Started after the rows are built, so it collects just what the two presses log.
    Testing::LogCapture log;

    Press(views[0]->ClaimButton());
    Press(views[1]->ClaimButton());

    EXPECT_EQ(broken.State(), TaskState::Done);
    EXPECT_EQ(plain.State(), TaskState::Claimed);
    // Exactly one error is expected: the failed grant reports itself, and the task without a
    // reward logs no error.
    EXPECT_THAT(log.AtLeast(Platform::LogLevel::Error),
                ::testing::ElementsAre(::testing::HasSubstr("not claimed")));
}

// ---- the share row ----

TEST_F(TasksTest, GoSharesTheGamesOwnTextAndStoreLinkNeverTheRemoteOne) {
    ShareRow(2);
    Press(views[0]->GoButton());

    // The press alone makes the request; no result is needed to inspect it. The assertion guards
    // the index below.
    ASSERT_EQ(shareSheet.shown().size(), 1u);
    const Platform::ShareRequest& request = shareSheet.shown()[0];
    EXPECT_EQ(request.subject(), "Zindara");
    EXPECT_EQ(request.text(), "Join us and earn coins with Zindara!");
    EXPECT_EQ(request.link(), "https://store.example/zindara");
}

struct ShareCase {
    const char* name;
    ShareOutcome outcome;
    // Progress expected after one press and one result, for a task whose count is 1.
    std::int32_t progress;
};
void PrintTo(const ShareCase& test, std::ostream* out) {
    *out << test.name;
}

class ShareResultTest : public TasksTest, public ::testing::WithParamInterface<ShareCase> {};

// NotShared and Undetermined both leave the bar at 0/1, so a result that cannot be confirmed earns
// nothing.
TEST_P(ShareResultTest, OnlyASharedResultCounts) {
    auto& row = ShareRow(1);
    Press(views[0]->GoButton());
    ASSERT_TRUE(shareSheet.Finish(ShareResult{GetParam().outcome, "Copy link"}));
    // Finishing the sheet only queues the result; the row's progress is read after the queue has
    // run.
    queue.Drain();
    EXPECT_EQ(BarText(0), std::to_string(GetParam().progress) + "/1");
    EXPECT_EQ(row.State(), GetParam().progress >= 1 ? TaskState::Done : TaskState::InProgress);
}

INSTANTIATE_TEST_SUITE_P(Table, ShareResultTest,
                         ::testing::Values(ShareCase{"Shared", ShareOutcome::Shared, 1},
                                           ShareCase{"NotShared", ShareOutcome::NotShared, 0},
                                           ShareCase{"Undetermined", ShareOutcome::Undetermined, 0}),
                         [](const ::testing::TestParamInfo<ShareCase>& test) {
                             return std::string(test.param.name);
                         });

TEST_F(TasksTest, TwoPressesAndOneSharedResultAddOne) {
    ShareRow(3);
    Press(views[0]->GoButton());
    Press(views[0]->GoButton());  // refused while the first is open
    // The refused press opened no second sheet, so a single result ends the sharing and the count
    // rises from 0 to 1.
    ASSERT_TRUE(shareSheet.Finish(ShareResult{ShareOutcome::Shared, "Copy link"}));
    queue.Drain();
    EXPECT_EQ(BarText(0), "1/3");
}

TEST_F(TasksTest, AShareTaskSharedPastItsCountShowsItAndStaysDone) {
    auto& row = ShareRow(1);
    for (int share = 0; share < 2; ++share) {
        // Gives the answer before the sheet opens, so no Finish call is needed. The second pass
        // presses Go on a row that is already Done, and the share still counts: 2/1.
        shareSheet.Script(ShareResult{ShareOutcome::Shared, "Copy link"});
        Press(views[0]->GoButton());
        queue.Drain();
    }
    EXPECT_EQ(BarText(0), "2/1");
    EXPECT_EQ(row.State(), TaskState::Done);
}

// ---- the rate-us row ----

TEST_F(TasksTest, RateSignalMarksTheRateUsRowDoneAndSavesIt) {
    world.rewards.signals.DeclareSignal<Tasks::Signals::RateSignal>();
    // Kept by the test because the same object goes both to the row and into the saved list below.
    auto data = std::make_shared<SimpleTaskData>("rate");
    rows.push_back(std::make_unique<Tasks::Controllers::RateUsTaskController>(
        world.tasksData, world.rewards.signals, states, world.rewards.factory, world.rewards.manager,
        Entry<Tasks::Configs::RateUsRemoteInfo>("rate"), data, NewRow()));
    // The row was handed its data directly, so nothing has entered it in the record. Without this
    // line the save would not contain the entry and at(0) would throw.
    world.tasksData.Data().taskDatas.push_back(data);
    EXPECT_EQ(rows[0]->State(), TaskState::InProgress);

    world.rewards.signals.Fire(Tasks::Signals::RateSignal{});

    EXPECT_EQ(rows[0]->State(), TaskState::Done);
    // Checks the stored copy as well as the state, since a row marked Done only in memory would be
    // lost at the next load.
    auto stored = std::dynamic_pointer_cast<SimpleTaskData>(Stored().taskDatas.at(0));
    ASSERT_NE(stored, nullptr);
    EXPECT_TRUE(stored->isDone);
}

// Stands in for the rate-us dialog's state: counts its openings.
class RateUsDialogState final : public Modules::States::IStatable,
                                public Modules::States::StateAttribute<"RateUsStateController"> {
public:
    std::shared_ptr<Modules::States::StateArguments> Arguments() const override { return nullptr; }
    void Open(std::shared_ptr<Modules::States::StateArguments>) override { ++opened; }
    void Close() override {}
    int opened = 0;
};

TEST_F(TasksTest, GoOpensTheRateUsDialogOnceWhileItIsOpenAndAgainOnceItClosed) {
    world.rewards.signals.DeclareSignal<Tasks::Signals::RateSignal>();
    RateUsDialogState dialog;
    // The fixture's own manager has no states, so this one is given the dialog for the Go button
    // to open.
    Modules::States::StatesManager dialogStates{std::vector<Modules::States::IStatable*>{&dialog}};
    rows.push_back(std::make_unique<Tasks::Controllers::RateUsTaskController>(
        world.tasksData, world.rewards.signals, dialogStates, world.rewards.factory, world.rewards.manager,
        Entry<Tasks::Configs::RateUsRemoteInfo>("rate"), std::make_shared<SimpleTaskData>("rate"), NewRow()));

    Press(views[0]->GoButton());
    // The dialog is still open, so this press must neither call Open again nor put a second entry
    // on the stack.
    Press(views[0]->GoButton());
    EXPECT_EQ(dialog.opened, 1);
    EXPECT_EQ(dialogStates.Stack(0), std::vector<Modules::States::IStatable*>{&dialog})
        << "one dialog on the stack";

    // Takes the dialog off stack 0, the one checked above. The next press may then open it again,
    // bringing the count to 2.
    ASSERT_TRUE(dialogStates.CloseLast(0));
    Press(views[0]->GoButton());
    EXPECT_EQ(dialog.opened, 2);
}

// ---- the progress bar ----

TEST_F(TasksTest, TheBarTextPrintsSevenSignificantDigits) {
    // Any share row will do: it is built only for its bar, which is then driven directly.
    ShareRow(1);
    Tasks::View::ProgressBarView& bar = Bar(*views[0]);
    // 9999999 has seven digits and a float holds it exactly, so it prints in full, and 1.5 gets no
    // trailing zeros.
    bar.SetProgress(9999999.0f, 1.5f);
    EXPECT_EQ(bar.ProgressBarText()->text(), "9999999/1.5");
    // Nine digits are too many: the value is rounded to seven and switches to exponent form. A
    // maximum of 0 must still print as plain 0.
    bar.SetProgress(123456789.0f, 0.0f);
    EXPECT_EQ(bar.ProgressBarText()->text(), "1.234568e+08/0");
}

}  // namespace
