#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/architecture/IPublishable.h"
#include "framework/core/loop/LoopManager.h"
#include "framework/core/signals/SignalsManager.h"
#include "framework/services/ads/AdsManager.h"
#include "framework/services/ads/AdsSettings.h"
#include "framework/ui/states/IStatable.h"
#include "framework/ui/states/StateAttribute.h"
#include "framework/ui/states/StatesManager.h"
#include "game/core/gameplay/signals/ActivitySignal.h"
#include "game/core/player/controllers/PlayerLevelController.h"
#include "game/core/player/controllers/PlayerMiningController.h"
#include "game/core/player/controllers/PlayerNicknameController.h"
#include "game/core/player/managers/PlayerManager.h"
#include "game/features/mining/controllers/MiningEventsController.h"
#include "game/features/mining/controllers/MiningStateController.h"
#include "game/features/mining/controllers/MiningWindowController.h"
#include "game/features/mining/view/CurrencyPanel.h"
#include "game/features/mining/view/ResourcePanel.h"
#include "game/features/mining/windows/MiningWindow.h"
#include "platform/ads/ScriptedAdNetwork.h"
#include "platform/core/Event.h"
#include "platform/di/SignalBus.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextField.h"
#include "support/UIFixture.h"
#include "support/game/HomeWindowWorld.h"
#include "support/game/PlayerWorld.h"

namespace HomeTesting {

// Notes every call of the journal's owner in one list, so tests can tell the
// order of the home screen's steps across the window, the adverts and signals.
using Journal = std::vector<std::string>;

// An ad network that also notes its banner shows and hides in the journal.
class JournalingAdNetwork : public Platform::ScriptedAdNetwork {
public:
    explicit JournalingAdNetwork(Journal& journal) : journal_(journal) {}

    void Show(int showStyle) override {
        journal_.push_back("show advert " + std::to_string(showStyle));
        ScriptedAdNetwork::Show(showStyle);
    }
    void Hide(int adTypes) override {
        journal_.push_back("hide advert " + std::to_string(adTypes));
        ScriptedAdNetwork::Hide(adTypes);
    }

private:
    Journal& journal_;
};

// Another screen of layer 0, to navigate away from home and back.
template <Modules::States::FixedString Key>
class OtherState : public Modules::States::IStatable, public Modules::States::StateAttribute<Key> {
public:
    std::shared_ptr<Modules::States::StateArguments> Arguments() const override { return arguments; }
    void Open(std::shared_ptr<Modules::States::StateArguments> opened) override {
        arguments = std::move(opened);
    }
    void Close() override {}

    std::shared_ptr<Modules::States::StateArguments> arguments;
};

// The player's controllers and the home screen's, built and started as the
// game's containers do: the home window from the game's assets, the player's
// record over an in-memory store (the stored record when given), adverts on a
// scripted network with the banner loaded, and ActivitySignal declared.
class HomeScreenTest : public Support::UITest {
protected:
    using PlayerData = Player::Data::PlayerData;

    HomeScreenTest() {
        signals.DeclareSignal<Gameplay::ActivitySignal>();
        activityToken =
            signals.Subscribe<Gameplay::ActivitySignal>([this](const Gameplay::ActivitySignal& signal) {
                journal.push_back("activity " + signal.id + (signal.isActive ? " on" : " off"));
            });
        network->SetLoaded(Platform::AdTypeFlags::Banner, true);
    }
    ~HomeScreenTest() override {
        Stop();
        signals.Unsubscribe(activityToken);
    }

    // Builds everything (as the containers do when they start), then runs the
    // initialise hooks and the run-once step in the game's order.
    void Start(std::optional<PlayerData> stored = std::nullopt,
               Player::Configs::PlayerRemoteInfo remote = Support::Game::SomePlayerRemote()) {
        player = std::make_unique<Support::Game::PlayerWorld>(std::move(remote), std::move(stored));
        level = std::make_unique<Player::Controllers::PlayerLevelController>(
            ads, *player->wallet, *player->dataController, *player->remoteController);
        nickname = std::make_unique<Player::Controllers::PlayerNicknameController>(*player->dataController);
        playerManager = std::make_unique<Player::Managers::PlayerManager>(
            std::vector<Modules::Architecture::Managers::IPublishable*>{player->wallet.get(), level.get(),
                                                                        nickname.get()});
        windowController =
            std::make_unique<Mining::Controllers::MiningWindowController>(windows.Manager(), states);
        events = std::make_unique<Mining::Controllers::MiningEventsController>(
            states, ads, *playerManager, signals, *windowController, homeState);
        connections.push_back(Window().OnOpened().Connect([this] { journal.push_back("window opened"); }));
        connections.push_back(Window().OnClosed().Connect([this] { journal.push_back("window closed"); }));

        level->Initialize();
        events->Initialize();
        player->wallet->Execute();
        nickname->Execute();
        events->Execute();
    }

    // The dispose hooks, in the game's order.
    void Stop() {
        if (events != nullptr && !stopped) {
            level->Dispose();
            events->Dispose();
            stopped = true;
        }
    }

    Mining::Windows::MiningWindow& Window() { return *windowController->Window(); }
    // Submits `text` from the window's nickname input, as the player does.
    void SubmitNickname(const std::string& text) {
        Window().gameObject().GetComponentInChildren<Platform::UI::TextField>(true)->onSubmit.Raise(text);
    }
    std::string Text(std::size_t currencyPanel) {
        return Window().CurrencyPanels().at(currencyPanel)->CurrencyTextLabel()->text();
    }
    std::string CoinText() { return Text(0); }
    std::string ExperienceText() { return Text(1); }
    std::string EnergyText() { return Window().ResourcePanels().at(0)->ResourceTextLabel()->text(); }
    float EnergyFill() { return Window().ResourcePanels().at(0)->FillImage()->fillAmount(); }
    std::string LevelText() { return Window().LevelTextLabel()->text(); }
    Platform::UI::Slider& Bar() { return *Window().LevelProgressBar(); }

    Journal journal;
    std::shared_ptr<JournalingAdNetwork> network = std::make_shared<JournalingAdNetwork>(journal);
    Platform::MainThreadQueue queue;
    Modules::Ads::AdsManager ads{
        std::make_shared<const Modules::Ads::AdsSettings>(true, false, Modules::Ads::ALL_AD_TYPES,
                                                          Platform::AdLogLevel::None, "test-app-key"),
        network, queue};
    Platform::DI::SignalBus bus;
    Modules::Signals::SignalsManager signals{bus};
    Modules::Signals::SignalsManager::Token activityToken;

    HUD::Controllers::MiningStateController homeState;
    OtherState<"StoreStateController"> storeState;
    OtherState<"SettingsStateController"> settingsState;
    OtherState<"HUDStateController"> hudState;
    Modules::States::StatesManager states{{&homeState, &storeState, &settingsState, &hudState}};
    Support::Game::HomeWindows windows{scene()};

    std::unique_ptr<Support::Game::PlayerWorld> player;
    std::unique_ptr<Player::Controllers::PlayerLevelController> level;
    std::unique_ptr<Player::Controllers::PlayerNicknameController> nickname;
    std::unique_ptr<Player::Managers::PlayerManager> playerManager;
    std::unique_ptr<Mining::Controllers::MiningWindowController> windowController;
    std::unique_ptr<Mining::Controllers::MiningEventsController> events;
    bool stopped = false;
    std::vector<Platform::Connection> connections;
};

}  // namespace HomeTesting
