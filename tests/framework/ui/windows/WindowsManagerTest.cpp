/*
 * Checks the manager that makes windows from templates on request, keeps them for later requests,
 * and opens and closes them. A request by type first looks among the windows already made, then
 * copies the first template with a fitting component on its root, and the fresh copy is closed
 * before the caller gets it. Opening adds an entry to the active list and closing takes one out,
 * while the windows raise events whose handlers may call back into the manager. The tests build a
 * manager from a list of templates and then check windows, events and the active list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WindowsTestSupport.h"
#include "framework/ui/windows/IWindow.h"
#include "framework/ui/windows/WindowsExtensions.h"
#include "platform/core/Event.h"

namespace {

using namespace WindowsTesting;
using Modules::UI::Windows::IWindow;
using Modules::UI::Windows::WindowArguments;
using Modules::UI::Windows::WindowSetUpError;
using Modules::UI::Windows::WindowsExtensions;
using Modules::UI::Windows::WindowsManager;
using Modules::UI::Windows::WindowsSettings;
using Platform::UI::RenderMode;

using WindowsManagerTest = WindowsTest;

TEST_F(WindowsManagerTest, TwoRequestsGiveTheSameWindowCopiedOnceUnderTheContainer) {
    auto& windows = MakeManager({WindowTemplate<HomeWindow>("Home")});

    HomeWindow* first = windows.GetWindow<HomeWindow>();
    HomeWindow* second = windows.GetWindow<HomeWindow>();

    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_EQ(MadeWindows(), 1u);
    EXPECT_EQ(first->transform().parent(), &container.transform());
    EXPECT_EQ(first->gameObject().name(), "Home");
}

TEST_F(WindowsManagerTest, ABaseTypeRequestReturnsAWindowAlreadyMadeBeforeLookingAtTemplates) {
    auto& windows =
        MakeManager({WindowTemplate<HomeWindow>("Home"), WindowTemplate<SpecialHomeWindow>("Special")});
    // Only the subclass is made, although the template listed first carries HomeWindow itself.
    SpecialHomeWindow* special = windows.GetWindow<SpecialHomeWindow>();

    // A window already made wins over a closer template: each base type, down to the interface,
    // gives the special window, and Home is never copied.
    EXPECT_EQ(windows.GetWindow<HomeWindow>(), special);
    EXPECT_EQ(windows.GetWindow<Window>(), special);
    EXPECT_EQ(windows.GetWindow<IWindow>(), special);
    EXPECT_EQ(MadeWindows(), 1u);
}

TEST_F(WindowsManagerTest, ABaseTypeRequestWithNothingMadeTakesTheFirstTemplateCarryingASubclass) {
    auto& windows =
        MakeManager({WindowTemplate<StoreWindow>("Store"), WindowTemplate<SpecialHomeWindow>("Special")});
    // Store is listed first but does not fit; Special does, because a SpecialHomeWindow is also a
    // HomeWindow.
    EXPECT_EQ(windows.GetWindow<HomeWindow>()->gameObject().name(), "Special");
}

TEST_F(WindowsManagerTest, TemplatesWithoutTheTypeOnTheirRootAreSkipped) {
    const auto plain = Support::MakeTemplate("Plain");
    // Here the StoreWindow sits on a child, which must not count as a match even though this
    // template comes before the right one.
    const auto storeOnAChild = Support::MakeTemplate("Holder", {}, {WindowTemplate<StoreWindow>("Nested")});
    auto& windows = MakeManager(
        {plain, WindowTemplate<HomeWindow>("Home"), storeOnAChild, WindowTemplate<StoreWindow>("Store")});

    StoreWindow* store = windows.GetWindow<StoreWindow>();

    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->gameObject().name(), "Store");
    // The skipped templates were only looked at; copying them to find out would have left more
    // than one window.
    EXPECT_EQ(MadeWindows(), 1u);
}

TEST_F(WindowsManagerTest, ATypeWithoutTemplateGivesNullAndMakesNothing) {
    std::vector<std::string> trace;
    auto& windows =
        MakeManager({WindowTemplate<TracedWindow>("Traced", [&](TracedWindow& w) { w.trace = &trace; })});
    // Taken once the manager exists, so only objects made by the requests below could change it.
    const std::size_t objectsBefore = scene().objectCount();

    // The four ways of asking must agree: null from those that return a pointer, false from those
    // that report success.
    EXPECT_EQ(windows.GetWindow<StoreWindow>(), nullptr);
    StoreWindow* found = nullptr;
    EXPECT_FALSE(windows.TryGetWindow(found));
    EXPECT_EQ(found, nullptr);
    EXPECT_EQ(windows.Open<StoreWindow>(WindowArguments()), nullptr);
    EXPECT_FALSE(windows.TryOpen(WindowArguments(), found));

    EXPECT_TRUE(trace.empty()) << "a template looked at must not run its hooks";
    EXPECT_EQ(scene().objectCount(), objectsBefore);
    EXPECT_TRUE(windows.ActiveWindows().empty());
}

TEST_F(WindowsManagerTest, AFreshWindowIsHiddenAndHasRaisedOnClosedOnceThroughItsOwnClose) {
    std::vector<Platform::Connection> connections;
    std::vector<std::string> trace;
    int closedEvents = 0;
    // The handler is connected in the template's set-up, because OnClosed is raised before
    // GetWindow returns and a handler added afterwards would miss it.
    auto& windows = MakeManager({WindowTemplate<TracedWindow>("Traced", [&](TracedWindow& window) {
        window.trace = &trace;
        connections.push_back(window.OnClosed().Connect([&] { ++closedEvents; }));
    })});

    TracedWindow* window = windows.GetWindow<TracedWindow>();

    EXPECT_FALSE(window->IsOpened());
    EXPECT_FALSE(window->Canvas()->enabled());
    EXPECT_EQ(closedEvents, 1);
    // The window is created first and then closed through its own Close, which is how it comes to
    // be hidden.
    EXPECT_EQ(trace, (std::vector<std::string>{"created", "close"}));
    // Asking again returns the kept window without closing it a second time.
    windows.GetWindow<TracedWindow>();
    EXPECT_EQ(closedEvents, 1);
}

TEST_F(WindowsManagerTest, OpenShowsTheWindowRecordsItAndDrawsItWithTheUICamera) {
    std::vector<Platform::Connection> connections;
    auto& windows = MakeManager({WindowTemplate<HomeWindow>("Home")});
    HomeWindow& home = *windows.GetWindow<HomeWindow>();
    int opened = 0;
    // Connected after the window was fetched, so the count covers just the Open below.
    connections.push_back(home.OnOpened().Connect([&] { ++opened; }));

    windows.Open(home, WindowArguments());

    EXPECT_TRUE(home.IsOpened());
    EXPECT_TRUE(home.Canvas()->enabled());
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(home.Canvas()->worldCamera().Get(), &camera);
    EXPECT_EQ(windows.ActiveWindows(), (std::vector<IWindow*>{&home}));
}

TEST_F(WindowsManagerTest, OpeningAShownWindowAgainRaisesOnOpenedAgainAndAddsASecondEntry) {
    std::vector<Platform::Connection> connections;
    auto& windows = MakeManager({WindowTemplate<HomeWindow>("Home"), WindowTemplate<StoreWindow>("Store")});
    HomeWindow& home = *windows.GetWindow<HomeWindow>();
    StoreWindow& store = *windows.GetWindow<StoreWindow>();
    int opened = 0;
    connections.push_back(home.OnOpened().Connect([&] { ++opened; }));

    windows.Open(home, WindowArguments());
    windows.Open(store, WindowArguments());
    windows.Open(home, WindowArguments());
    EXPECT_EQ(opened, 2);
    // The list records openings, not distinct windows, in the order they happened.
    EXPECT_EQ(windows.ActiveWindows(), (std::vector<IWindow*>{&home, &store, &home}));

    windows.Close(home);
    EXPECT_FALSE(home.IsOpened());
    // Closing removes the earliest entry for the window: home, store, home becomes store, home.
    // The later entry stays although home is now hidden.
    EXPECT_EQ(windows.ActiveWindows(), (std::vector<IWindow*>{&store, &home}));
}

TEST_F(WindowsManagerTest, ClosingAWindowNeverOpenedHidesItRaisesOnClosedAndLeavesTheActiveListAlone) {
    std::vector<Platform::Connection> connections;
    auto& windows = MakeManager({WindowTemplate<HomeWindow>("Home"), WindowTemplate<StoreWindow>("Store")});
    HomeWindow& home = *windows.GetWindow<HomeWindow>();
    StoreWindow& store = *windows.GetWindow<StoreWindow>();
    windows.Open(store, WindowArguments());
    // Shows the canvas without going through the manager, so that Close has something to hide
    // while the active list has no entry for home.
    home.Canvas()->SetEnabled(true);
    int closed = 0;
    // Fetching home has already raised OnClosed once; connecting here keeps that out of the count.
    connections.push_back(home.OnClosed().Connect([&] { ++closed; }));

    windows.Close(home);

    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(home.Canvas()->enabled());
    EXPECT_EQ(windows.ActiveWindows(), (std::vector<IWindow*>{&store}));
}

TEST_F(WindowsManagerTest, OpenByTypeFetchesAndShowsTheWindow) {
    auto& windows = MakeManager({WindowTemplate<HomeWindow>("Home")});
    HomeWindow* home = windows.Open<HomeWindow>(WindowArguments());
    ASSERT_NE(home, nullptr);
    EXPECT_TRUE(home->IsOpened());

    HomeWindow* again = nullptr;
    // The window type is deduced from the pointer that receives the result.
    EXPECT_TRUE(windows.TryOpen(WindowArguments(), again));
    EXPECT_EQ(again, home);
    // Both calls opened the same window, and each left its own entry.
    EXPECT_EQ(windows.ActiveWindows().size(), 2u);
}

TEST_F(WindowsManagerTest, AWindowDestroyedSinceIsMadeAgainAndLeavesTheActiveList) {
    auto& windows = MakeManager({WindowTemplate<HomeWindow>("Home")});
    HomeWindow* first = windows.Open<HomeWindow>(WindowArguments());
    scene().Destroy(first->gameObject());
    Step();

    EXPECT_TRUE(windows.ActiveWindows().empty());
    HomeWindow* second = windows.GetWindow<HomeWindow>();
    ASSERT_NE(second, nullptr);
    // The destroyed window no longer counts, so one means that exactly one replacement was made.
    EXPECT_EQ(MadeWindows(), 1u);
    // The replacement starts hidden like any fresh window, even though the one before it was open.
    EXPECT_FALSE(second->IsOpened());
}

TEST_F(WindowsManagerTest, RenderModeChangesReachEveryMadeWindowThePredicateAccepts) {
    auto& windows = MakeManager({WindowTemplate<HomeWindow>("Home"), WindowTemplate<StoreWindow>("Store")});
    HomeWindow& home = *windows.GetWindow<HomeWindow>();
    StoreWindow& store = *windows.GetWindow<StoreWindow>();

    // Neither window has been opened, yet the change reaches home: what counts is that a window
    // was made and that the predicate accepts it.
    windows.SetActiveWindowsRenderMode(RenderMode::ScreenSpaceCamera, [](Window& window) {
        return dynamic_cast<HomeWindow*>(&window) != nullptr;
    });
    EXPECT_EQ(home.Canvas()->renderMode(), RenderMode::ScreenSpaceCamera);
    EXPECT_EQ(home.Canvas()->worldCamera().Get(), &camera);
    EXPECT_EQ(store.Canvas()->renderMode(), RenderMode::ScreenSpaceOverlay);
    // A window the predicate turns down keeps both its mode and its empty camera.
    EXPECT_EQ(store.Canvas()->worldCamera().Get(), nullptr);

    windows.SetActiveWindowsRenderMode(RenderMode::WorldSpace, [](Window&) { return true; });
    EXPECT_EQ(store.Canvas()->renderMode(), RenderMode::WorldSpace);
    // The UI camera is handed over for ScreenSpaceCamera; switching to WorldSpace does not assign
    // one.
    EXPECT_EQ(store.Canvas()->worldCamera().Get(), nullptr);
}

TEST_F(WindowsManagerTest, AWindowThatIsNoSceneComponentIsRefusedBeforeAnythingChanges) {
    // Implements the window interface without being a component in the scene, and counts calls to
    // show whether the manager touched it.
    class Loose : public IWindow {
    public:
        void Open(const WindowArguments&) override { ++calls; }
        void Close() override { ++calls; }
        int calls = 0;
    } loose;
    auto& windows = MakeManager({});
    EXPECT_THROW(windows.Open(loose, WindowArguments()), WindowSetUpError);
    // The check has to come before the window's own Open is called, or the count would be 1 when
    // the exception arrives.
    EXPECT_EQ(loose.calls, 0);
    EXPECT_TRUE(windows.ActiveWindows().empty());
}

// Handlers of a window's events that open and close windows or change the handlers.
class WindowHandlersTest : public WindowsTest {
protected:
    // The base set-up runs first, before a manager is made. Fetching both windows here also gets
    // their initial OnClosed out of the way before a test connects its handlers.
    void SetUp() override {
        WindowsTest::SetUp();
        MakeManager({WindowTemplate<HomeWindow>("Home"), WindowTemplate<StoreWindow>("Store")});
        home = manager->GetWindow<HomeWindow>();
        store = manager->GetWindow<StoreWindow>();
    }

    HomeWindow* home = nullptr;
    StoreWindow* store = nullptr;
};

TEST_F(WindowHandlersTest, AnOpenedHandlerThatClosesItsWindowLeavesNoActiveEntry) {
    std::vector<Platform::Connection> connections;
    connections.push_back(home->OnOpened().Connect([this] { manager->Close(*home); }));
    manager->Open(*home, WindowArguments());
    EXPECT_FALSE(home->IsOpened());
    // This holds only if the entry is recorded before OnOpened is raised. Added afterwards, it
    // would not be there for the handler's Close to remove, and would stay behind for a hidden
    // window.
    EXPECT_TRUE(manager->ActiveWindows().empty());
}

TEST_F(WindowHandlersTest, AClosedHandlerThatOpensAnotherWindowShowsIt) {
    std::vector<Platform::Connection> connections;
    manager->Open(*home, WindowArguments());
    connections.push_back(home->OnClosed().Connect([this] { manager->Open(*store, WindowArguments()); }));
    manager->Close(*home);
    EXPECT_TRUE(store->IsOpened());
    // The store is opened while home is still being closed, so its entry must survive the removal
    // of home's.
    EXPECT_EQ(manager->ActiveWindows(), (std::vector<IWindow*>{store}));
}

TEST_F(WindowHandlersTest, HandlersAddedOrRemovedDuringAnEventTakeEffectFromTheNextOne) {
    std::vector<std::string> calls;
    // The connections live outside the handlers because the first handler disconnects itself and
    // the second, and stores a new one.
    Platform::Connection first;
    Platform::Connection second;
    Platform::Connection added;
    first = home->OnOpened().Connect([&] {
        calls.push_back("first");
        // The handler goes on using its captured variables after this, so the event must keep a
        // running handler alive even when it is disconnected.
        first.Disconnect();
        second.Disconnect();  // not called later in this delivery
        added = home->OnOpened().Connect([&] { calls.push_back("added"); });
    });
    second = home->OnOpened().Connect([&] { calls.push_back("second"); });

    manager->Open(*home, WindowArguments());
    // In the first delivery the second handler is already disconnected when its turn comes, and
    // the added one does not join a delivery under way.
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    manager->Open(*home, WindowArguments());
    // By the second delivery the added handler is the only one connected.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"}));
}

TEST_F(WindowsManagerTest, APredicateThatFetchesANewWindowDuringARenderModeChangeIsSafe) {
    auto& windows = MakeManager({WindowTemplate<HomeWindow>("Home"), WindowTemplate<StoreWindow>("Store")});
    windows.GetWindow<HomeWindow>();
    int seen = 0;
    windows.SetActiveWindowsRenderMode(RenderMode::ScreenSpaceCamera, [&](Window&) {
        ++seen;
        // Makes a window in the middle of the manager's pass over its windows, so that pass must
        // not be upset when the collection grows.
        windows.GetWindow<StoreWindow>();
        return true;
    });
    // The store made during the pass is not offered to the predicate in that same pass; only home
    // is.
    EXPECT_EQ(seen, 1);
    EXPECT_EQ(MadeWindows(), 2u);
}

using DocumentWindowTest = WindowsTest;

TEST_F(DocumentWindowTest, ADocumentWindowIsCopiedUnderTheContainerOnceAndTogglesItsDocument) {
    auto& windows =
        MakeManager({WindowTemplate<HomeWindow>("Home"), DocumentWindowTemplate("Document window")});

    DocumentWindow* document = windows.GetWindow<DocumentWindow>();
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(windows.GetWindow<DocumentWindow>(), document);
    EXPECT_EQ(MadeWindows(), 1u);
    EXPECT_EQ(document->transform().parent(), &container.transform());
    ASSERT_NE(document->Target(), nullptr);
    // The document belongs to the window's own copy, so it sits beneath it in the hierarchy.
    EXPECT_TRUE(document->Target()->transform().IsChildOf(document->transform()));

    windows.Close(*document);
    // Opening and closing switch the canvas on the document's object, not one on the window
    // itself.
    EXPECT_FALSE(document->Target()->gameObject().GetComponent<Platform::UI::Canvas>()->enabled());
    windows.Open(*document, WindowArguments());
    EXPECT_TRUE(document->Target()->gameObject().GetComponent<Platform::UI::Canvas>()->enabled());
    EXPECT_EQ(windows.ActiveWindows(), (std::vector<IWindow*>{document}));
    // The document window is already made, but it implements only the interface, so a request for
    // Window passes it by and gets Home.
    EXPECT_EQ(windows.GetWindow<Window>(), windows.GetWindow<HomeWindow>())
        << "a document window is no Window";
}

TEST_F(WindowsManagerTest, ExtensionsForwardToTheManagerMadeLastWhileItLives) {
    MakeManager({WindowTemplate<HomeWindow>("Home")});
    auto& first = *manager;
    // Declared outside the inner scope so that the settings outlive the manager using them.
    WindowsSettings otherSettings({WindowTemplate<HomeWindow>("Other home")});
    {
        // Constructing a manager makes it the one the extensions use, although the first is still
        // alive.
        WindowsManager last(container, otherSettings);
        EXPECT_EQ(WindowsExtensions::Manager(), &last);
        // Each manager makes its own windows, so this home belongs to the last manager and not to
        // the first.
        HomeWindow& home = *last.GetWindow<HomeWindow>();
        WindowsExtensions::Open(home, WindowArguments());
        EXPECT_EQ(last.ActiveWindows(), (std::vector<IWindow*>{&home}));
        EXPECT_TRUE(first.ActiveWindows().empty());
        WindowsExtensions::Close(home);
        EXPECT_TRUE(last.ActiveWindows().empty());
    }
    // When the last manager goes, the extensions have none; they do not fall back to the earlier
    // one, even though it still lives.
    EXPECT_EQ(WindowsExtensions::Manager(), nullptr);
    // The first manager can still make a window when asked directly; it is the call through the
    // extensions that throws.
    EXPECT_THROW(WindowsExtensions::Open(*first.GetWindow<HomeWindow>(), WindowArguments()),
                 WindowSetUpError);
}

}  // namespace
