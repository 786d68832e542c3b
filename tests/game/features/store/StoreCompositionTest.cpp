// The store bound as the game binds it: its child container after the HUD's, the
// rewards after it, the cards built by the run-once step from the remote record, and
// the screen flow of its state.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/architecture/IPublishable.h"
#include "framework/core/di/DIManager.h"
#include "framework/core/loop/IExecutable.h"
#include "framework/services/remote/JsonLibrary.h"
#include "framework/services/remote/RemoteManager.h"
#include "framework/ui/states/StatesManager.h"
#include "game/core/common/keys/CommonKeys.h"
#include "game/features/rewards/installers/RewardsInstaller.h"
#include "game/features/store/controllers/StoreEventsController.h"
#include "game/features/store/controllers/StoreItemsController.h"
#include "game/features/store/controllers/StoreStateController.h"
#include "game/features/store/installers/StoreInstaller.h"
#include "game/features/store/managers/StoreManager.h"
#include "platform/di/Container.h"
#include "platform/di/Hooks.h"
#include "platform/serialization/JsonReader.h"
#include "platform/ui/RichText.h"
#include "support/LogCapture.h"
#include "support/UIFixture.h"
#include "support/game/StoreWorld.h"

namespace {

using Modules::States::StateArguments;
using Modules::States::StateOptions;
using Store::Configs::StoreRemoteInfo;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Five items: two that sell, and between them one with a null reward, one with a
// reward of an unknown kind and one priced in a currency without configuration.
constexpr const char* kStoreRecord = R"({"items": [
    {"label": "Refill", "currency": {"key": {"id": 0, "value": 0}, "value": 10.0},
     "rewards": [{"$type": "ResourceRewardData", "type": 1,
                  "resourceData": {"key": {"id": 1, "value": 0}, "amount": {"value": 0.0, "max": 0.0}}}]},
    {"label": "Broken", "currency": {"key": {"id": 0, "value": 0}, "value": 1.0}, "rewards": [null]},
    {"label": "Gems", "currency": {"key": {"id": 0, "value": 0}, "value": 1.0},
     "rewards": [{"$type": "GemRewardData", "gems": 3}]},
    {"label": "Foreign", "currency": {"key": {"id": 0, "value": 9}, "value": 1.0},
     "rewards": [{"$type": "CurrencyRewardData", "currencyData": {"key": {"id": 0, "value": 0}, "value": 1.0}}]},
    {"label": "Free coins", "isAds": true, "currency": {"key": {"id": 0, "value": 0}, "value": 0.0},
     "rewards": [{"$type": "CurrencyRewardData", "currencyData": {"key": {"id": 0, "value": 0}, "value": 15.0}}]}
]})";

// Binds the store and the rewards into a root container as the game does, with the outside
// services taken from StoreWorld. A test calls Install with a record or with none, then RunOnce to
// build the cards, and then opens or closes the store through its state. Results are read from the
// window, the log and the recorded calls of the ad network. Install has to come first, because it
// starts the root and sets the pointer to the store's own container.
class StoreCompositionTest : public Support::UITest {
protected:
    void Install(std::optional<StoreRemoteInfo> record) {
        auto library = std::make_shared<Modules::Remote::Settings::JsonLibrary>();
        // With no record the library stays empty, which is how a test gets a store without any
        // remote data.
        if (record) {
            library->Defaults.push_back(Modules::Remote::Settings::RemoteDefault::Of(std::move(*record)));
        }
        // Made here and not as a plain member, because its library depends on the record each test
        // passes in.
        remoteManager = std::make_unique<Modules::Remote::Managers::RemoteManager>(
            std::move(library), std::make_shared<const Modules::Remote::Settings::RemoteSettings>(),
            std::vector<Modules::Remote::Interfaces::IRemotable*>{}, world.ads.queue);
        // Instances bound this way belong to the fixture, so they must outlive the container that
        // refers to them.
        root.Bind<Modules::Remote::Managers::RemoteManager>().FromInstance(*remoteManager);
        root.Bind<Modules::UI::Windows::WindowsManager>().FromInstance(world.windowsManager);
        root.Bind<Modules::States::StatesManager>().AsSingle();
        root.Bind<Modules::Ads::AdsManager>().FromInstance(world.ads.adsManager);
        root.Bind<Modules::DI::DIManager>().AsSingle().CopyIntoAllChildren();
        root.Bind<Player::Managers::PlayerManager>().FromInstance(world.rewards.playerManager);
        root.Bind<Items::Currency::Factories::CurrencyFactory>().FromInstance(
            world.rewards.player.currencyFactory);
        root.Bind<Modifications::Managers::ModificationsFactory>().FromInstance(
            world.rewards.modificationsFactory);
        root.Bind<Modifications::Managers::ModificationsManager>().FromInstance(
            world.rewards.modificationsManager);
        // The store gets its own child container, and its address is kept so that tests can
        // resolve from inside it.
        store = &Store::Installers::InstallStore(root);
        Rewards::Installers::InstallRewards(root);
        // Comes after all bindings and both installers, so everything is bound before the
        // container starts.
        root.Start();
    }

    void RunOnce() {
        // Asks the root although the store's steps are bound in its child container, so this also
        // relies on the child's objects appearing in the root's lists.
        for (Modules::Loop::IExecutable* executable : root.ResolveAll<Modules::Loop::IExecutable>()) {
            executable->Execute();
        }
    }

    template <class T>
    T& OfStore() {
        // Usable only after Install, since the pointer is null until then.
        return store->Resolve<T>();
    }

    // The descriptions of the cards made, in the order made.
    std::vector<std::string> CardLabels() {
        std::vector<std::string> labels;
        // Reads one column to its end before going on to the next. Each child of a column must
        // carry a StoreItemView, because the lookup result is dereferenced unchecked.
        for (Platform::Transform* column : world.Window().VerticalContainers()) {
            for (Platform::Transform* card : column->children()) {
                labels.push_back(
                    card->gameObject().GetComponent<Store::View::StoreItemView>()->DescriptionText()->text());
            }
        }
        return labels;
    }

    // Declared before the root container, and so destroyed after it, because the root is bound to
    // objects that live in here. The same holds for the remote manager.
    Support::Game::StoreWorld world{scene()};
    std::unique_ptr<Modules::Remote::Managers::RemoteManager> remoteManager;
    Platform::DI::Container root;
    Platform::DI::Container* store = nullptr;
};

TEST_F(StoreCompositionTest, TheStoresStateIsKnownByItsKeyAndItsObjectsSitInTheRootsLists) {
    Install(Platform::Serialization::ParseJson<StoreRemoteInfo>(kStoreRecord));

    auto& states = root.Resolve<Modules::States::StatesManager>();
    // Compares addresses, which proves that the states manager and the store's container share one
    // state object and not two of the same type.
    EXPECT_EQ(states.Find("StoreStateController"), &OfStore<Store::Controllers::StoreStateController>());
    // An exact list: a second run-once step in the root, or the same one listed twice, would fail.
    EXPECT_THAT(root.ResolveAll<Modules::Loop::IExecutable>(),
                ElementsAre(&OfStore<Store::Controllers::StoreItemsController>()));
    EXPECT_THAT(root.ResolveAll<Platform::DI::IInitializable>(),
                ElementsAre(&OfStore<Store::Controllers::StoreEventsController>()));
    auto& manager = root.Resolve<Store::Managers::StoreManager>();
    // The manager resolved from the root must be the very object the store uses inside its
    // container.
    EXPECT_EQ(&manager, &OfStore<Store::Managers::StoreManager>());
    Player::Controllers::PlayerCurrencyController* wallet = nullptr;
    // The store's manager must answer false when asked for the wallet, a controller of the
    // player's and not of the store's.
    EXPECT_FALSE(manager.TryGetController(wallet));
}

TEST_F(StoreCompositionTest, AnItemThatCannotBeModelledTakesNoCellAndIsReportedOnOneLine) {
    Install(Platform::Serialization::ParseJson<StoreRemoteInfo>(kStoreRecord));
    // Created after Install, so only lines written while the cards are built are counted.
    Testing::LogCapture log;

    RunOnce();

    // The video item takes the cell the broken ones would have taken.
    EXPECT_THAT(CardLabels(), ElementsAre("Refill", "Free coins"));
    const auto messages = log.Messages();
    // One line for each of the three broken items; the indexing below needs this count, so a
    // mismatch ends the test.
    ASSERT_EQ(messages.size(), 3u);
    // The number is the item's zero-based place in the record, not its cell: "Broken" comes second
    // and is item 1. The lines follow the order of the record.
    EXPECT_THAT(messages[0].second, HasSubstr("item 1 (\"Broken\")"));
    EXPECT_THAT(messages[0].second, HasSubstr("null"));
    EXPECT_THAT(messages[1].second, HasSubstr("item 2 (\"Gems\")"));
    EXPECT_THAT(messages[1].second, HasSubstr("GemRewardData"));
    EXPECT_THAT(messages[2].second, HasSubstr("item 3 (\"Foreign\")"));
    // The pair is the id and value of the currency key that "Foreign" is priced in, so the line
    // names the currency that has no configuration.
    EXPECT_THAT(messages[2].second, HasSubstr("(0, 9)"));
    for (const auto& [level, text] : messages) {
        EXPECT_EQ(level, Platform::LogLevel::Error);
    }
}

TEST_F(StoreCompositionTest, WithoutARecordTheStoreOpensEmptyAndSaysSoOnce) {
    Install(std::nullopt);
    // Covers both the run-once step and the opening, so a single message also shows that opening
    // does not report the missing record again.
    Testing::LogCapture log;

    RunOnce();
    root.Resolve<Modules::States::StatesManager>().Open(
        StateArguments("StoreStateController", StateOptions::AddToStack, 0));

    // A missing record must not keep the window from opening; the player sees a store with no
    // cards.
    EXPECT_TRUE(world.Window().IsOpened());
    EXPECT_EQ(world.Window().ViewsCount(), 0);
    const auto messages = log.Messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_THAT(messages[0].second, HasSubstr("no StoreRemoteInfo (\"store_remote_key\")"));
}

TEST_F(StoreCompositionTest, OpeningShowsTheTopBannerThenTheWindowAndClosingHidesThemInTheSameOrder) {
    Install(Platform::Serialization::ParseJson<StoreRemoteInfo>(kStoreRecord));
    {
        // The record's three broken items log their errors here. Another test checks those lines,
        // so this one captures them in a scope of their own.
        const Testing::LogCapture log;
        RunOnce();
    }
    std::vector<std::string> journal;
    auto& network = *world.ads.network;
    // Remembers how many calls the network had before the test opens anything, so calls made
    // during set-up stay out of the journal.
    const std::size_t callsBefore = network.Calls().size();
    // Lists the show and hide calls made since then, joined by spaces and leaving out all other
    // calls. It is evaluated at the moment a window event fires, so each journal entry tells what
    // had already happened by then.
    auto callsSince = [&] {
        std::vector<std::string> calls(network.Calls().begin() + static_cast<std::ptrdiff_t>(callsBefore),
                                       network.Calls().end());
        std::string joined;
        for (const auto& call : calls) {
            if (call.starts_with("Show") || call.starts_with("Hide")) {
                // The first call gets no separator, so one call gives "Show(4)" and two give
                // "Show(4) Hide(2)".
                joined += (joined.empty() ? "" : " ") + call;
            }
        }
        return joined;
    };
    // The listeners write into the journal by reference, so it is declared before both connections
    // and outlives them.
    const Platform::Connection heard1 =
        world.Window().OnOpened().Connect([&] { journal.push_back("window opened after: " + callsSince()); });
    const Platform::Connection heard2 =
        world.Window().OnClosed().Connect([&] { journal.push_back("window closed after: " + callsSince()); });
    auto& states = root.Resolve<Modules::States::StatesManager>();

    states.Open(StateArguments("StoreStateController", StateOptions::AddToStack, 0));
    states.CloseLast(0);

    // In both entries the banner call is already listed when the window event fires, which proves
    // the order. The second entry still contains Show(4) because the list counts from the same
    // starting point and is not cleared between the two events.
    EXPECT_THAT(journal, ElementsAre("window opened after: Show(4)", "window closed after: Show(4) Hide(2)"));
    EXPECT_FALSE(world.Window().IsOpened());
}

TEST_F(StoreCompositionTest, TheDisposeHookStopsFollowingTheState) {
    Install(Platform::Serialization::ParseJson<StoreRemoteInfo>(kStoreRecord));
    // Install has started the container, so the events controller is already initialised;
    // disposing it must undo its listening to the state.
    OfStore<Store::Controllers::StoreEventsController>().Dispose();

    // Opens the state object directly, without the states manager. The state still opens, but with
    // the events controller disposed nothing passes that on to the window.
    OfStore<Store::Controllers::StoreStateController>().Open(nullptr);

    EXPECT_FALSE(world.Window().IsOpened());
}

}  // namespace
