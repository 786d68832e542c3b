// The whole game built from the shipped editor data, stepped headless.

#include "game/core/scene/GameScene.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "framework/core/loop/IExecutable.h"
#include "framework/core/loop/IUpdatable.h"
#include "framework/core/signals/SignalsManager.h"
#include "framework/services/audio/AudioContainer.h"
#include "framework/services/audio/AudioManager.h"
#include "framework/services/data/DataManager.h"
#include "framework/ui/states/StatesManager.h"
#include "framework/ui/windows/WindowsManager.h"
#include "game/core/common/keys/CommonKeys.h"
#include "game/core/common/keys/SaveKeys.h"
#include "game/core/gameplay/components/ClickComponent.h"
#include "game/core/gameplay/signals/CurrencySignal.h"
#include "game/core/player/controllers/PlayerCurrencyController.h"
#include "game/core/player/data/PlayerData.h"
#include "game/core/player/managers/PlayerManager.h"
#include "game/features/hud/controllers/HUDWindowController.h"
#include "game/features/hud/managers/HUDManager.h"
#include "game/features/hud/windows/HUDWindow.h"
#include "game/features/settings/view/CustomToggle.h"
#include "game/features/settings/windows/SettingsWindow.h"
#include "game/features/store/view/StoreItemView.h"
#include "game/features/store/windows/StoreWindow.h"
#include "platform/ads/ScriptedAdNetwork.h"
#include "platform/assets/AssetLoadError.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/di/Container.h"
#include "platform/di/Hooks.h"
#include "platform/di/TypeName.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/links/RecordingLinks.h"
#include "platform/prefs/MemoryPreferences.h"
#include "platform/share/ScriptedShareSheet.h"
#include "platform/ui/Button.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Toggle.h"
#include "support/EngineFixture.h"
#include "support/SourceDirectory.h"
#include "support/TempDirectory.h"

namespace {

using ::testing::ElementsAreArray;

// Dereferencing the pointer inside typeid yields the class the object was created as, not T, so
// one list of interface pointers gives the concrete names. Order and repeats are kept, which lets
// a test compare the result with a full ordered list.
template <class T>
std::vector<std::string> ClassNames(const std::vector<T*>& objects) {
    std::vector<std::string> names;
    for (T* object : objects) {
        names.push_back(Platform::DI::Demangle(typeid(*object)));
    }
    return names;
}

class GameSceneTest : public Support::EngineTest {
protected:
    // The log switch is static and GameManager turns it off when it is created, so it is turned on
    // again here. Otherwise tests that run later in the same process would start with a silent
    // log.
    ~GameSceneTest() override { Platform::Log::SetEnabled(true); }

    // The caller owns the scene, and dropping it ends that run of the game. Loading steps no
    // frame: start-up waits through the first frame and finishes in the second, so most tests call
    // Step(2) before they look at balances, states or sound.
    std::unique_ptr<Game::GameScene> Load(const std::filesystem::path& assets = Testing::SourceDirectory() /
                                                                                "assets") {
        return std::make_unique<Game::GameScene>(Game::GameSceneServices{
            .engine = engine,
            .preferences = preferences,
            .adNetwork = network,
            .audio = audio,
            .links = links,
            .shareSheet = shareSheet,
            .assetsFolder = assets,
        });
    }

    // The type of the pointer passed to TryGetController selects which controller comes back, so
    // the variable has to be declared with the exact controller class. The player manager is
    // resolved from the given scene, which keeps the wallets of two successive runs apart.
    Player::Controllers::PlayerCurrencyController& Wallet(Game::GameScene& game) {
        auto& player = game.container().Resolve<Player::Managers::PlayerManager>();
        Player::Controllers::PlayerCurrencyController* wallet = nullptr;
        EXPECT_TRUE(player.TryGetController(wallet));
        return *wallet;
    }

    // Presses the character in the input phase of the next frame, as the host's input does.
    void Tap() {
        auto& click = *scene().Find("Pobbel")->GetComponent<Gameplay::ClickComponent>();
        // Keeps it to one press however often the hook is called before it is removed, since a
        // second press would spend energy and pay again.
        bool pressed = false;
        // Pressing from the Input phase rather than directly from the test puts the tap at the
        // same point of the frame as real input, so systems that update later in that frame
        // already see it.
        const auto hook = engine.AddFrameHook(Platform::FramePhase::Input, [&](float, float) {
            if (!pressed) {
                pressed = true;
                click.OnPointerDown({});
            }
        });
        Step();
        // The hook captures the local variables by reference, so it must be gone before this
        // method returns.
        engine.RemoveFrameHook(hook);
    }

    // An unknown currency fails the expectation and gives -1, a balance no test here expects, so
    // the comparison in the caller fails as well instead of reading through a null model.
    float Currency(Game::GameScene& game, Modules::Common::Key key) {
        Player::Controllers::PlayerCurrencyController::CurrencyModelPtr model;
        EXPECT_TRUE(Wallet(game).TryGetCurrency(key, model));
        return model != nullptr ? model->Value() : -1.0f;
    }
    float Coins(Game::GameScene& game) { return Currency(game, Common::Keys::CommonKeys::CoinKey); }

    // Holds what the game saves. It belongs to the fixture and not to a scene, so the second Load
    // of a test finds the balances and settings that the first one left.
    Platform::MemoryPreferences preferences;
    std::shared_ptr<Platform::ScriptedAdNetwork> network = std::make_shared<Platform::ScriptedAdNetwork>();
    std::shared_ptr<Platform::RecordingAudioBackend> audio =
        std::make_shared<Platform::RecordingAudioBackend>();
    std::shared_ptr<Platform::RecordingLinks> links = std::make_shared<Platform::RecordingLinks>();
    // The engine comes from the base fixture and is built before this member, so its queue already
    // exists here.
    std::shared_ptr<Platform::ScriptedShareSheet> shareSheet =
        std::make_shared<Platform::ScriptedShareSheet>(engine.queue());
};

// The comparisons cover order, length and names, so adding, removing or moving a binding of one of
// these three interfaces means changing the list here too. No frame is stepped, because the lists
// depend on the bindings alone.
TEST_F(GameSceneTest, TheContainerListsTheHooksRunOnceAndPerFrameObjectsInTheGamesFixedOrder) {
    auto game = Load();
    Platform::DI::Container& root = game->container();

    // A class with several interfaces shows up in several lists: MiningEventsController,
    // RouletteConfigController and SettingsEventsController are here and among the run-once
    // objects below.
    EXPECT_THAT(ClassNames(root.ResolveAll<Platform::DI::IInitializable>()),
                ElementsAreArray<std::string>({
                    "Gameplay::IdentityActivitySystem",
                    "Gameplay::ModificationCurrencySystem",
                    "Player::Controllers::PlayerLevelController",
                    "Mining::Controllers::MiningEventsController",
                    "DailyRewards::Controllers::DailyRewardsDataController",
                    "Roulette::Controllers::RouletteConfigController",
                    "Roulette::Controllers::RouletteEventsController",
                    "Roulette::Controllers::RouletteSpinEventController",
                    "HUD::Controllers::HUDEventsController",
                    "Store::Controllers::StoreEventsController",
                    "RateUs::Controllers::RateUsEventsController",
                    "Tasks::Controllers::TasksDataController",
                    "Tasks::Controllers::TasksEventsController",
                    "Settings::Controllers::SettingsDataController",
                    "Settings::Controllers::SettingsEventsController",
                    "Alerts::Managers::AlertsManager",
                    "Game::Controllers::GameDataController",
                    "Game::Controllers::GameTimeController",
                }));
    // GameManager executes these once at start-up in the order they are listed, so a controller
    // that needs another one's result has to stand after it.
    EXPECT_THAT(ClassNames(root.ResolveAll<Modules::Loop::IExecutable>()),
                ElementsAreArray<std::string>({
                    "Player::Controllers::PlayerConfigController",
                    "Player::Controllers::PlayerCurrencyController",
                    "Player::Controllers::PlayerNicknameController",
                    "Mining::Controllers::MiningEventsController",
                    "DailyRewards::Controllers::DailyRewardsDayController",
                    "DailyRewards::Controllers::DailyRewardsController",
                    "Roulette::Controllers::RouletteConfigController",
                    "Store::Controllers::StoreItemsController",
                    "Tasks::Controllers::TasksController",
                    "Settings::Controllers::SettingsEventsController",
                }));
    // These are updated every frame in this order, so an earlier system's changes are visible to
    // the later ones within the same frame.
    EXPECT_THAT(ClassNames(root.ResolveAll<Modules::Loop::IUpdatable>()),
                ElementsAreArray<std::string>({
                    "Gameplay::ClickCurrencySystem",
                    "Gameplay::CurrencyPunchSystem",
                    "Gameplay::CurrencyVFXSystem",
                    "Gameplay::CurrencySoundsSystem",
                    "Player::Controllers::PlayerMiningController",
                }));
}

// Addresses are compared, not values. The scene must hand out the very objects the fixture passed
// in, or the tests would inspect recorders that the game never calls.
TEST_F(GameSceneTest, TheRunsLinkOpenerAndShareSheetAreInTheRootUnderTheirInterfaces) {
    auto game = Load();
    EXPECT_EQ(&game->container().Resolve<Platform::ExternalLinks>(), links.get());
    EXPECT_EQ(&game->container().Resolve<Platform::ShareSheet>(), shareSheet.get());
}

TEST_F(GameSceneTest, MiningFillsTheWalletEverySecondAndTheBalancesSurviveARestart) {
    // Declared outside the block because the block's end destroys the first scene, and the balance
    // has to be compared after that.
    float coins = 0.0f;
    {
        auto game = Load();
        Step(2);
        EXPECT_FLOAT_EQ(Coins(*game), 0.0f);
        // At 60 frames a second these 600 frames are ten seconds of play.
        Step(60 * 10);
        coins = Coins(*game);
        // Only a lower bound is checked, so the mining rate in the shipped data can change
        // somewhat without breaking the test.
        EXPECT_GT(coins, 0.5f);
    }
    auto again = Load();
    // Two frames are enough to finish start-up and far less than a second, so mining has not paid
    // again and the balance must equal the saved one exactly.
    Step(2);
    EXPECT_FLOAT_EQ(Coins(*again), coins);
}

TEST_F(GameSceneTest, AMissingSceneFileIsAClearLoadError) {
    // A new folder without any files, so the first asset the scene asks for cannot be opened.
    Testing::TempDirectory empty;
    // A try block is used instead of EXPECT_THROW because the message is checked too. An exception
    // of another type is not caught here and fails the test by itself.
    try {
        Load(empty.Path());
        FAIL() << "no error";
    } catch (const Platform::AssetLoadError& error) {
        EXPECT_THAT(error.what(), ::testing::HasSubstr("cannot be opened"));
    }
}

}  // namespace

namespace {

TEST_F(GameSceneTest, ATapPaysGrantsSignalsPlaysItsFeedbackIsSavedAndIsRestoredByTheNextScene) {
    // Both balances outlive the first scene, so that the second one can be compared with them.
    float coins = 0.0f;
    float experience = 0.0f;
    {
        auto game = Load();
        Step(2);
        std::vector<std::string> signals;
        auto& bus = game->container().Resolve<Modules::Signals::SignalsManager>();
        // Subscribing after the start-up frames keeps anything signalled during start-up out of
        // the list.
        const auto token =
            bus.Subscribe<Gameplay::CurrencySignal>([&](const Gameplay::CurrencySignal& signal) {
                // A signal counts as a gain only when it reports success and also carries a model;
                // either one missing is recorded as unpaid.
                signals.push_back(signal.success && signal.model ? "gain" : "unpaid");
            });
        Platform::Transform& character = scene().Find("Pobbel")->transform();
        const float scaleBefore = character.localScale().x;
        // The melody is already among the recorded plays, so the tap's sound is measured as a
        // difference from this count.
        const std::size_t playsBefore = audio->Plays().size();

        Tap();

        Player::Controllers::PlayerCurrencyController::ResourceModelPtr energy;
        ASSERT_TRUE(Wallet(*game).TryGetResource(Common::Keys::CommonKeys::EnergyKey, energy));
        // Energy starts at 20 and a tap costs 1, which leaves 19.
        EXPECT_FLOAT_EQ(energy->data.amount.value, 19.0f);
        EXPECT_FLOAT_EQ(Coins(*game), 1.0f);
        // One tap fires the signal twice, and both times it is a paid one.
        EXPECT_EQ(signals, (std::vector<std::string>{"gain", "gain"}));
        // Two signals still make just one sound, so the count rises by 1 and not by 2.
        EXPECT_EQ(audio->Plays().size(), playsBefore + 1);
        // The scale is read one frame after the tap, to give the animation on the character time
        // to move it away from its starting value.
        Step();
        EXPECT_NE(character.localScale().x, scaleBefore);

        // The wallet saved the tap at once.
        auto& data = game->container().Resolve<Modules::Data::Managers::DataManager>();
        // Loaded through the data manager instead of read from the live wallet, so this sees what
        // was written and not what is merely in memory.
        std::optional<Player::Data::PlayerData> saved;
        ASSERT_TRUE(data.TryLoad(Common::Keys::SaveKeys::PLAYER_DATA_SAVE_KEY, saved));
        // An assertion and not an expectation, because the next line indexes the first element.
        ASSERT_EQ(saved->resources.size(), 1u);
        EXPECT_FLOAT_EQ(saved->resources[0].amount.value, 19.0f);

        coins = Coins(*game);
        experience = Currency(*game, Common::Keys::CommonKeys::ExperienceKey);
        // The handler writes to the local signal list, which is destroyed before the scene at the
        // end of this block. Unsubscribing first means a signal fired while the scene shuts down
        // cannot reach a dead list.
        bus.Unsubscribe(token);
    }
    auto again = Load();
    Step(2);
    EXPECT_FLOAT_EQ(Coins(*again), coins);
    EXPECT_FLOAT_EQ(Currency(*again, Common::Keys::CommonKeys::ExperienceKey), experience);
}

TEST_F(GameSceneTest, TappingWithoutEnergyWarnsInsteadOfPaying) {
    auto game = Load();
    Step(2);
    // Twenty taps at 1 energy each use up the 20 energy the player starts with, so the next tap is
    // the first that cannot be paid for.
    for (int tap = 0; tap < 20; ++tap) {
        Tap();
    }
    // Taken after the last paid tap, so any difference below could come only from the unpaid one.
    const float coins = Coins(*game);

    Tap();

    EXPECT_FLOAT_EQ(Coins(*game), coins);
    // The warning is created on demand, so finding an object of this name in the scene shows that
    // the alert reacted to the failed tap.
    EXPECT_NE(scene().Find("WarningUIElement"), nullptr);
}

}  // namespace

namespace {

TEST_F(GameSceneTest, TheMelodyLoopsFromTheStartOnTheMelodySourceAndTheMusicSwitchMutesIt) {
    auto game = Load();
    Step(2);

    Platform::GameObject* audioObject = scene().Find("Audio");
    ASSERT_NE(audioObject, nullptr);
    Platform::AudioSource* melody =
        audioObject->GetComponent<Modules::Audio::AudioContainer>()->MelodySource();
    ASSERT_NE(melody, nullptr);
    EXPECT_EQ(melody->clip().file().filename(), "melody.wav");
    // The clip may carry a path without the file being there, so the file itself is looked up on
    // disk; the path is printed on failure.
    EXPECT_TRUE(std::filesystem::exists(melody->clip().file())) << melody->clip().file();
    EXPECT_TRUE(melody->loop());
    EXPECT_TRUE(melody->isPlaying());
    // Guards the index in the next line, which would be out of range if nothing had played.
    ASSERT_FALSE(audio->Plays().empty());
    EXPECT_EQ(audio->Plays()[0].voice, melody->voice()) << "it is the first thing that plays";

    auto& manager = game->container().Resolve<Modules::Audio::AudioManager>();
    manager.EnableMusic(false);
    // The setting is read from the audio backend for the melody's voice, so the test covers the
    // whole way from the manager to the output and not just a flag inside the manager.
    EXPECT_TRUE(audio->CurrentSettings(melody->voice())->muted);
    manager.EnableMusic(true);
    EXPECT_FALSE(audio->CurrentSettings(melody->voice())->muted);
}

TEST_F(GameSceneTest, AfterStartUpTheHomeStateIsAloneOnTheStackWithTheHudLinkedToIt) {
    auto game = Load();
    Step(2);

    auto& states = game->container().Resolve<Modules::States::StatesManager>();
    Modules::States::IStatable* home = states.Find("MiningStateController");
    Modules::States::IStatable* hud = states.Find("HUDStateController");
    ASSERT_NE(home, nullptr);
    ASSERT_NE(hud, nullptr);
    // The whole stack is compared, so any further state on it fails the test. The HUD is found as
    // a link of the home state and therefore does not appear here.
    EXPECT_EQ(states.Stack(0), std::vector<Modules::States::IStatable*>{home});
    EXPECT_EQ(states.Linked(*home), std::vector<Modules::States::IStatable*>{hud});
}

}  // namespace

namespace {

TEST_F(GameSceneTest, TheHudsStoreToggleOpensTheStoreWithItsHeaderAndTheBannerAndItsFirstCardSells) {
    // Set before the scene is loaded, so that a banner is already available when the home screen
    // first wants one.
    network->SetLoaded(Platform::AdTypeFlags::Banner, true);
    auto game = Load();
    Step(2);
    Platform::DI::Container& root = game->container();
    HUD::Controllers::HUDWindowController* hud = nullptr;
    ASSERT_TRUE(root.Resolve<HUD::Managers::HUDManager>().TryGetController(hud));
    // The taps serve two ends: they earn the 20 coins that pay for the card, and they empty the
    // energy so that the refill has something to fill.
    for (int tap = 0; tap < 20; ++tap) {
        Tap();
    }
    // Exactly one coin per tap. The frames so far, 2 for start-up and 20 for taps, are well under
    // a second, so mining has added nothing.
    ASSERT_FLOAT_EQ(Coins(*game), 20.0f);
    network->SetShowScript(Platform::ScriptedAdNetwork::ShowScript::Completes);
    // Calls made during start-up are cut off at this count, leaving those caused by opening the
    // store.
    const std::size_t callsBefore = network->Calls().size();

    hud->Window()->ToggleOf(HUD::Windows::HUDToggle::Store)->SetIsOn(true);
    Step();

    auto& states = root.Resolve<Modules::States::StatesManager>();
    // Taking the back of an empty vector is undefined, so an empty stack has to end the test here.
    ASSERT_FALSE(states.Stack(0).empty());
    EXPECT_EQ(states.Stack(0).back(), states.Find("StoreStateController"));
    EXPECT_EQ(hud->Window()->HeaderLabel()->text(), "Store");
    // The home screen hid the banner and the store asked for it at the top again.
    const std::vector<std::string> calls(network->Calls().begin() + static_cast<std::ptrdiff_t>(callsBefore),
                                         network->Calls().end());
    EXPECT_NE(std::find(calls.begin(), calls.end(), "Show(4)"), calls.end());
    EXPECT_EQ(calls.back(), "Show(4)");
    auto* store =
        root.Resolve<Modules::UI::Windows::WindowsManager>().GetWindow<Store::Windows::StoreWindow>();
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(store->IsOpened());
    ASSERT_EQ(store->ViewsCount(), 6);

    // The first card is the energy refill, for 10 coins.
    auto* refill = store->VerticalContainers()
                       .at(0)
                       ->children()
                       .at(0)
                       ->gameObject()
                       .GetComponent<Store::View::StoreItemView>();
    // Raising the click event runs what is registered on the button without needing a pointer
    // position or a laid-out screen.
    refill->PurchaseButton()->onClick.Raise();

    Player::Controllers::PlayerCurrencyController::ResourceModelPtr energy;
    ASSERT_TRUE(Wallet(*game).TryGetResource(Common::Keys::CommonKeys::EnergyKey, energy));
    // Compared with the resource's own maximum, so the check is that the energy is full, whatever
    // the configured limit is.
    EXPECT_FLOAT_EQ(energy->data.amount.value, energy->data.amount.max);
    // 20 coins earned less the 10 for the card.
    EXPECT_FLOAT_EQ(Coins(*game), 10.0f);
}

}  // namespace

namespace {

// The settings as the player meets them: through the bar, back home, and over a restart.
class SettingsSceneTest : public GameSceneTest {
protected:
    HUD::Windows::HUDWindow& HUDWindowOf(Game::GameScene& game) {
        HUD::Controllers::HUDWindowController* hud = nullptr;
        EXPECT_TRUE(game.container().Resolve<HUD::Managers::HUDManager>().TryGetController(hud));
        return *hud->Window();
    }
    // The window can be fetched whether or not it is open: the restart test reads its toggles
    // without opening the settings.
    Settings::Windows::SettingsWindow& SettingsWindowOf(Game::GameScene& game) {
        return *game.container()
                    .Resolve<Modules::UI::Windows::WindowsManager>()
                    .GetWindow<Settings::Windows::SettingsWindow>();
    }
    // Looked up again on each call because every loaded scene has its own audio object. A
    // reference kept from one scene must not be used after that scene is gone.
    Platform::AudioSource& Melody() {
        return *scene().Find("Audio")->GetComponent<Modules::Audio::AudioContainer>()->MelodySource();
    }
};

TEST_F(SettingsSceneTest, TheBarsSettingsToggleOpensTheSettingsWithTheirHeaderAndBackShowsHomeWithItsOwn) {
    auto game = Load();
    Step(2);
    HUD::Windows::HUDWindow& hud = HUDWindowOf(*game);
    auto& states = game->container().Resolve<Modules::States::StatesManager>();

    // The store is opened first so that the settings cover something other than home, which makes
    // it visible where the back button leads.
    hud.ToggleOf(HUD::Windows::HUDToggle::Store)->SetIsOn(true);
    hud.ToggleOf(HUD::Windows::HUDToggle::Settings)->SetIsOn(true);
    Settings::Windows::SettingsWindow& settings = SettingsWindowOf(*game);
    // No frame is stepped after the toggles, so the window has to open within the SetIsOn call
    // itself; the back button below must likewise act at once.
    ASSERT_TRUE(settings.IsOpened());
    EXPECT_EQ(states.Stack(0).back(), states.Find("SettingsStateController"));
    EXPECT_EQ(hud.HeaderLabel()->text(), "Settings");
    EXPECT_TRUE(hud.HeaderObject()->activeSelf());

    settings.BackButton()->onClick.Raise();

    EXPECT_FALSE(settings.IsOpened());
    // Back uncovers the state that lay beneath the settings, which here is the store.
    EXPECT_EQ(states.Stack(0).back(), states.Find("StoreStateController"));
    EXPECT_TRUE(hud.IsOpened());
    EXPECT_EQ(hud.HeaderLabel()->text(), "Store") << "the screen returned to shows its own header";
    EXPECT_TRUE(hud.ToggleOf(HUD::Windows::HUDToggle::Store)->isOn());
}

TEST_F(SettingsSceneTest, MusicSwitchedOffStaysOffOverARestartAndTheMelodyIsNeverHeard) {
    {
        auto game = Load();
        Step(2);
        EXPECT_FALSE(audio->CurrentSettings(Melody().voice())->muted) << "music is on at first start";
        HUDWindowOf(*game).ToggleOf(HUD::Windows::HUDToggle::Settings)->SetIsOn(true);
        Settings::View::CustomToggle* music = SettingsWindowOf(*game).MusicToggle();
        ASSERT_TRUE(music->IsOn());
        // A pointer click goes through the toggle's own input handling and flips it, here from on
        // to off, as the player would do it.
        music->OnPointerClick({});
        EXPECT_TRUE(audio->CurrentSettings(Melody().voice())->muted);
    }
    // Forgets the plays of the first run, whose melody began unmuted, so that the loop below sees
    // only those of the second.
    audio->Clear();

    auto again = Load();
    Step(2);
    // Switching music off mutes the melody and does not stop it, so it must still be playing.
    ASSERT_TRUE(Melody().isPlaying());
    // Each recorded play carries the settings it started with. Checking them catches a melody that
    // begins audibly and is muted a moment later, which the check of the current settings after
    // the loop would miss.
    for (const auto& play : audio->Plays()) {
        if (play.voice == Melody().voice()) {
            EXPECT_TRUE(play.settings.muted) << "the melody started muted";
        }
    }
    EXPECT_TRUE(audio->CurrentSettings(Melody().voice())->muted);
    EXPECT_FALSE(SettingsWindowOf(*again).MusicToggle()->IsOn());
    // Only music was switched off, so the sounds toggle has to come back on; the two settings are
    // kept apart.
    EXPECT_TRUE(SettingsWindowOf(*again).SoundsToggle()->IsOn());
}

}  // namespace
