/*
 * Builds the prize wheel with its real controllers over scripted surroundings: seeded draws, a
 * scripted advert network, a wallet and a hand-stepped clock. A click goes from the button to the
 * spin controller, which runs the window's tweens, takes its slot from the items controller and
 * saves the count through the data controller. Time passes only in Advance, which steps the tweens
 * and then drains the main-thread queue on which advert reports arrive. Members depend on one
 * another by reference, so their order of declaration matters. The preferences belong to the
 * caller and must outlive the world.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <string_view>
#include <vector>

#include "framework/core/architecture/IPublishable.h"
#include "framework/core/di/DIManager.h"
#include "framework/services/ads/AdsManager.h"
#include "framework/services/ads/AdsSettings.h"
#include "framework/services/data/DataManager.h"
#include "framework/services/remote/JsonLibrary.h"
#include "framework/services/remote/RemoteManager.h"
#include "framework/services/remote/RemoteSettings.h"
#include "framework/ui/windows/WindowsContainer.h"
#include "framework/ui/windows/WindowsManager.h"
#include "framework/ui/windows/WindowsSettings.h"
#include "game/core/common/keys/SaveKeys.h"
#include "game/core/player/managers/PlayerManager.h"
#include "game/features/roulette/configs/RouletteRemoteInfo.h"
#include "game/features/roulette/controllers/RouletteDataController.h"
#include "game/features/roulette/controllers/RouletteEventsController.h"
#include "game/features/roulette/controllers/RouletteItemController.h"
#include "game/features/roulette/controllers/RouletteItemsController.h"
#include "game/features/roulette/controllers/RouletteRemoteController.h"
#include "game/features/roulette/controllers/RouletteSpinEventController.h"
#include "game/features/roulette/controllers/RouletteStateController.h"
#include "game/features/roulette/controllers/RouletteWindowController.h"
#include "game/features/roulette/models/RouletteRandom.h"
#include "game/features/roulette/view/RouletteItemView.h"
#include "game/features/roulette/windows/RouletteComponentTypes.h"
#include "game/features/roulette/windows/RouletteWindow.h"
#include "platform/ads/ScriptedAdNetwork.h"
#include "platform/assets/ComponentTypes.h"
#include "platform/assets/TemplateLoader.h"
#include "platform/di/Container.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/Scene.h"
#include "platform/prefs/MemoryPreferences.h"
#include "platform/tween/TweenDriver.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "platform/ui/UIComponentTypes.h"
#include "support/SourceDirectory.h"
#include "support/game/PlayerWorld.h"

namespace RouletteTesting {

using Roulette::Configs::RouletteCurrencyConfig;
using Roulette::Configs::RouletteRemoteInfo;

inline constexpr Modules::Common::Key kCoin{0, 0};
inline constexpr Modules::Common::Key kExperience{0, 1};
// A currency key that has no currency configuration.
inline constexpr Modules::Common::Key kUnconfigured{0, 9};

// Draws from one generator seeded once, so a test sees the same prizes every run.
class SeededRouletteRandom final : public Roulette::Models::RouletteRandom {
public:
    // Which values a seed yields through the distributions depends on the standard library, so
    // tests should compare prizes with what is shown and not with fixed amounts.
    explicit SeededRouletteRandom(std::uint32_t seed) : generator_(seed) {}

    // Needs a count of at least 1: the distribution includes both ends, and 0 - 1 would wrap round
    // to the largest size.
    std::size_t Element(std::size_t count) override {
        return std::uniform_int_distribution<std::size_t>(0, count - 1)(generator_);
    }
    float Between(Modules::Common::Range range) override {
        // The distribution leaves out its upper bound, so the bound is moved up to the next float,
        // which makes the maximum itself a possible draw. It also keeps the interval from being
        // empty when both ends are equal, as in 10 to 10. The range must be finite and in order.
        return std::uniform_real_distribution<float>(range.min,
                                                     std::nextafter(range.max, range.max + 1))(generator_);
    }
    // A forced slot is returned as it is, without a check against `count`, so a test must name a
    // slot that exists. It also uses no draw, so the prizes dealt afterwards differ from those of
    // an unforced run.
    int Slot(int count) override {
        return forcedSlot ? *forcedSlot : std::uniform_int_distribution<int>(0, count - 1)(generator_);
    }

    // The slot every later spin stops at, when set.
    std::optional<int> forcedSlot;

private:
    // Slots, currencies and amounts all draw from this one sequence, so one more or one fewer draw
    // anywhere changes everything that follows it.
    std::mt19937 generator_;
};

// A record of coins and experience with one range of 10 to 20; spins are free up to
// `rewardedAt` and an interstitial follows every `interstitialEvery`-th.
inline RouletteRemoteInfo SomeRoulette(std::int32_t rewardedAt = 100, std::int32_t interstitialEvery = 0) {
    // Tests change single fields of the returned record to get their variants. With 100 and 0 as
    // defaults, no test of a few spins meets an advert by accident.
    RouletteRemoteInfo remote;
    remote.rouletteCurrencyConfigs = {RouletteCurrencyConfig{1.0f, {10.0f, 20.0f}}};
    remote.availableCurrency = {kCoin, kExperience};
    remote.spinCountToSetRewarded = rewardedAt;
    remote.spinCountToShowInterstitial = interstitialEvery;
    return remote;
}

// The prize wheel's templates as the program loads them.
class RouletteTemplates {
public:
    static constexpr std::string_view ROULETTE_WINDOW_PATH = "windows/RouletteWindow.json";

    // The types are registered here, before anything can be loaded, because the loader looks
    // components up in them. The roulette's types get a callback into this object's own loader, so
    // that they can load further templates. It holds `this`, so the object must stay at its
    // address.
    RouletteTemplates() {
        Platform::UI::RegisterUIComponentTypes(types);
        Roulette::Windows::RegisterComponentTypes(
            types, [this](std::string_view path) { return loader.Load(path); });
    }

    // Dereferences the result without a check, so the shipped file has to be found and valid. The
    // caller gets its own copy.
    Platform::ObjectTemplate RouletteWindow() { return *loader.Load(ROULETTE_WINDOW_PATH); }
    // Builds from text held in a test, for windows that are deliberately incomplete.
    Platform::ObjectTemplate Read(const char* json) {
        return loader.Build(Platform::Serialization::Json::parse(json), "test.json");
    }

    // Declared before the loader, which is constructed from it.
    Platform::ComponentTypes types;
    Platform::TemplateLoader loader{Testing::SourceDirectory() / "assets", types};
};

// Everything the prize wheel needs, built as its container builds it, over a
// preferences store the caller keeps (so a second world is a restart): the shipped
// window under a windows container in `scene`, a started wallet (coins and
// experience at 0), adverts on a scripted network with everything loaded and videos
// that report nothing until a test says, and the seeded draws.
class RouletteWorld {
public:
    // The initialiser list makes the window templates and their container, and the body makes the
    // controllers from the bottom up, since each takes references to earlier ones. Nothing is
    // opened or dealt yet, which lets a test adjust the network or the draws first. Without a
    // `windowTemplate` the shipped window is used.
    RouletteWorld(Platform::Scene& scene, Platform::Preferences& preferences,
                  std::optional<RouletteRemoteInfo> remote,
                  std::optional<Platform::ObjectTemplate> windowTemplate = std::nullopt)
        : dataManager(std::make_shared<const Modules::Data::Settings::DataSettings>(
                          Modules::Data::Settings::JsonType::Engine, false, false),
                      preferences),
          container(scene.CreateObject("Windows").AddComponent<Modules::UI::Windows::WindowsContainer>()),
          settings(std::vector<Platform::ObjectTemplate>{windowTemplate ? *windowTemplate
                                                                        : templates.RouletteWindow()}),
          windowsManager(container, settings) {
        network->SetLoaded(Platform::AdTypeFlags::All, true);
        // Starts the wallet before anything can read or change a balance.
        player.wallet->Execute();
        auto library = std::make_shared<Modules::Remote::Settings::JsonLibrary>();
        // With no record the library simply stays empty, and the remote controller finds nothing.
        // That is how the case without a record is made.
        if (remote) {
            library->Defaults.push_back(Modules::Remote::Settings::RemoteDefault::Of(std::move(*remote)));
        }
        // No remote sources are given, so the defaults in the library are the only place a record
        // can come from.
        remoteManager = std::make_unique<Modules::Remote::Managers::RemoteManager>(
            std::move(library), std::make_shared<const Modules::Remote::Settings::RemoteSettings>(),
            std::vector<Modules::Remote::Interfaces::IRemotable*>{}, queue);
        remoteController = std::make_unique<Roulette::Controllers::RouletteRemoteController>(*remoteManager);
        dataController = std::make_unique<Roulette::Controllers::RouletteDataController>(dataManager);
        windowController = std::make_unique<Roulette::Controllers::RouletteWindowController>(windowsManager);
        // These are the bindings available to what is created through `diManager`. They have to be
        // in place before the container starts and before the first opening builds the slots.
        root.Bind<Player::Managers::PlayerManager>().FromInstance(playerManager);
        root.Bind<Roulette::Controllers::RouletteWindowController>().FromInstance(*windowController);
        root.Start();
        items = std::make_unique<Roulette::Controllers::RouletteItemsController>(
            *windowController, *remoteController, player.currencyFactory, diManager, playerManager);
        // Has to come before the first opening, which deals the prizes. Otherwise those would not
        // come from the seeded sequence.
        items->SetRandom(random);
        spin = std::make_unique<Roulette::Controllers::RouletteSpinEventController>(
            *dataController, *windowController, *items, *remoteController, ads);
        events = std::make_unique<Roulette::Controllers::RouletteEventsController>(ads, state,
                                                                                   *windowController, *items);
        // The initialise hooks, in the game's order.
        events->Initialize();
        // Both controllers are hooked up only once all their partners exist, as their handlers may
        // reach any of them.
        spin->Initialize();
    }
    // Undoes the initialisation in reverse order while all members are still alive. Only
    // afterwards are the members destroyed, last declared first.
    ~RouletteWorld() {
        spin->Dispose();
        events->Dispose();
    }

    // Dereferences the controller's pointer, so it must not be called once a test has destroyed
    // the window. Keep a handle to whatever is needed afterwards.
    Roulette::Windows::RouletteWindow& Window() { return *windowController->Window(); }
    Platform::UI::Button& SpinButton() { return *Window().SpinButton(); }
    // Opens the screen as StatesManager does.
    void Open() { state.Open(std::make_shared<Modules::States::StateArguments>("RouletteStateController")); }
    // A click on the spin button (ignored by the button itself while not interactable).
    void Click() {
        // Stands in for a real pointer press. Tests that want to get past this check raise
        // `onClick` themselves.
        if (SpinButton().interactable()) {
            SpinButton().onClick.Raise();
        }
    }
    // Runs the tweens for `seconds` in tenths, and the main-thread queue after each.
    void Advance(float seconds) {
        // Rounded and not cut off, so that float error cannot lose a step: 2.7 s is 27 steps even
        // if the product falls just below 27. Times under 0.05 s do nothing.
        for (int step = 0; step < static_cast<int>(std::lround(seconds * 10.0f)); ++step) {
            // The queue is drained after the tweens, so work posted by a finished tween runs in
            // the same step, while a tween started by that work first moves in the next one.
            tweens.Update(0.1f, 0.1f);
            queue.Drain();
        }
    }
    // Runs the main-thread queue until it is empty (a close waits some frames for
    // a late finish report), without stepping the tweens.
    void DrainQueue() {
        // The limit of 100 rounds keeps a test from hanging when queued work keeps posting itself
        // again. In that case the method returns with work still pending.
        for (int frame = 0; frame < 100 && queue.pendingCount() > 0; ++frame) {
            queue.Drain();
        }
    }
    // A currency missing from the wallet reads as 0, so a test cannot tell it from an empty
    // balance.
    float Coins() {
        Player::Controllers::PlayerCurrencyController::CurrencyModelPtr coins;
        return player.wallet->TryGetCurrency(kCoin, coins) ? coins->Value() : 0.0f;
    }
    float Balance(Modules::Common::Key key) {
        Player::Controllers::PlayerCurrencyController::CurrencyModelPtr model;
        return player.wallet->TryGetCurrency(key, model) ? model->Value() : 0.0f;
    }
    // Loads the stored record through the data manager instead of asking the spin controller, so
    // it shows what a restart would find. With nothing stored the default record gives 0.
    std::int32_t SavedCount() {
        return dataManager.Load<Roulette::Data::RouletteData>(Common::Keys::SaveKeys::ROULETTE_SAVE_KEY, {})
            .spinCount;
    }
    bool AdsImageShown() { return Window().AdsImage()->gameObject().activeSelf(); }
    // Counts over the whole life of this world's network. A second world has a new network and
    // starts from 0, even though its saved spin count goes on.
    std::size_t Interstitials() { return std::ranges::count(network->Shows(), 1); }
    std::size_t Videos() { return std::ranges::count(network->Shows(), 32); }

    // Made first, so that it is the current driver, stepped only by Advance.
    Platform::Tweening::TweenDriver tweens;
    // Shared with the items controller, so setting `forcedSlot` through this pointer takes effect
    // on the next spin.
    std::shared_ptr<SeededRouletteRandom> random = std::make_shared<SeededRouletteRandom>(7);
    Modules::Data::Managers::DataManager dataManager;
    Support::Game::PlayerWorld player;
    // Holds a plain pointer to the wallet, so it is declared after `player` and destroyed before
    // it.
    Player::Managers::PlayerManager playerManager{
        std::vector<Modules::Architecture::Managers::IPublishable*>{player.wallet.get()}};
    // The advert manager and the remote manager are both given this queue, so it comes before them
    // and outlives them.
    Platform::MainThreadQueue queue;
    std::shared_ptr<Platform::ScriptedAdNetwork> network = std::make_shared<Platform::ScriptedAdNetwork>();
    Modules::Ads::AdsManager ads{
        std::make_shared<const Modules::Ads::AdsSettings>(true, false, Modules::Ads::ALL_AD_TYPES,
                                                          Platform::AdLogLevel::None, "test-app-key"),
        network, queue};
    // Has to precede `settings`, whose initialiser reads the shipped window from it. Members are
    // initialised in the order of declaration, whatever the order in the constructor's list.
    RouletteTemplates templates;
    // The container itself belongs to the scene passed in, and the world only refers to it.
    Modules::UI::Windows::WindowsContainer& container;
    Modules::UI::Windows::WindowsSettings settings;
    Modules::UI::Windows::WindowsManager windowsManager;
    // This and the controllers below are pointers because they are made in the constructor's body,
    // after the network, the wallet and the library have been prepared.
    std::unique_ptr<Modules::Remote::Managers::RemoteManager> remoteManager;
    std::unique_ptr<Roulette::Controllers::RouletteRemoteController> remoteController;
    std::unique_ptr<Roulette::Controllers::RouletteDataController> dataController;
    std::unique_ptr<Roulette::Controllers::RouletteWindowController> windowController;
    Platform::DI::Container root;
    // Refers to `root`, which therefore comes first.
    Modules::DI::DIManager diManager{root};
    Roulette::Controllers::RouletteStateController state;
    // Declared before `spin` and `events`, which both take a reference to it, so it is destroyed
    // after them.
    std::unique_ptr<Roulette::Controllers::RouletteItemsController> items;
    std::unique_ptr<Roulette::Controllers::RouletteSpinEventController> spin;
    std::unique_ptr<Roulette::Controllers::RouletteEventsController> events;
};

}  // namespace RouletteTesting
