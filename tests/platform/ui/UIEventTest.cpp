/*
 * Pins down how an event treats its listeners: the order of calls, removal by the returned id or
 * by object and member function, and changes made to the list while the event is running. The
 * handlers append to a log or raise a counter that belongs to the test, so the calls and their
 * order are compared in one step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/UIEvent.h"

namespace {

using Platform::UI::ListenerId;
using Platform::UI::UIEvent;

// The log is borrowed and must outlive the recorder. Two members with the same signature let a
// test tell a match on the object alone from a match on object and member.
struct Recorder {
    std::vector<std::string>* log;
    std::string name;
    void OnValue(int value) { log->push_back(name + ":" + std::to_string(value)); }
    void OnOther(int) { log->push_back(name + ":other"); }
};

TEST(UIEventTest, HandlersRunInTheOrderTheyWereAddedWithTheArguments) {
    UIEvent<int> event;
    std::vector<std::string> log;
    event.AddListener([&](int v) { log.push_back("a" + std::to_string(v)); });
    event.AddListener([&](int v) { log.push_back("b" + std::to_string(v)); });
    event.Invoke(7);
    EXPECT_EQ(log, (std::vector<std::string>{"a7", "b7"}));
}

TEST(UIEventTest, RemovingAListenerThatIsNotThereDoesNothing) {
    UIEvent<int> event;
    std::vector<std::string> log;
    Recorder kept{&log, "kept"};
    Recorder stranger{&log, "stranger"};
    const ListenerId id = event.AddListener([&](int) { log.push_back("lambda"); });
    event.AddListener(&kept, &Recorder::OnValue);

    EXPECT_TRUE(event.RemoveListener(id));
    EXPECT_FALSE(event.RemoveListener(id));                 // removed already
    EXPECT_FALSE(event.RemoveListener(ListenerId{12345}));  // never given out
    EXPECT_FALSE(event.RemoveListener(ListenerId{}));       // the empty id
    // Both halves of the pair must match: "stranger" was never added, and "kept" was added with
    // another member.
    EXPECT_FALSE(event.RemoveListener(&stranger, &Recorder::OnValue));
    EXPECT_FALSE(event.RemoveListener(&kept, &Recorder::OnOther));

    event.Invoke(1);
    EXPECT_EQ(log, (std::vector<std::string>{"kept:1"}));
}

TEST(UIEventTest, AMemberListenerIsRemovedByItsObjectAndMember) {
    UIEvent<int> event;
    std::vector<std::string> log;
    Recorder first{&log, "first"};
    Recorder second{&log, "second"};
    event.AddListener(&first, &Recorder::OnValue);
    event.AddListener(&second, &Recorder::OnValue);
    event.AddListener(&first, &Recorder::OnOther);

    EXPECT_TRUE(event.RemoveListener(&first, &Recorder::OnValue));
    event.Invoke(2);
    // Only the named pair goes; the other object and the other member of the same object keep
    // their places.
    EXPECT_EQ(log, (std::vector<std::string>{"second:2", "first:other"}));
}

TEST(UIEventTest, AListenerAddedWhileTheEventRunsFirstRunsOnTheNextInvoke) {
    UIEvent<> event;
    int added = 0;
    // The second Invoke runs the listener added by the first and adds one more, which waits in
    // turn. That is why the count ends at 1 and not 2.
    event.AddListener([&] { event.AddListener([&] { ++added; }); });
    event.Invoke();
    EXPECT_EQ(added, 0);
    event.Invoke();
    EXPECT_EQ(added, 1);
}

TEST(UIEventTest, AListenerRemovedByAnEarlierOneIsNotCalled) {
    UIEvent<> event;
    std::vector<std::string> log;
    // Declared before the first handler, which captures it by reference, and filled in before
    // Invoke runs.
    ListenerId second;
    event.AddListener([&] {
        log.push_back("first");
        event.RemoveListener(second);
    });
    second = event.AddListener([&] { log.push_back("second"); });
    event.AddListener([&] { log.push_back("third"); });
    event.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "third"}));
}

TEST(UIEventTest, AHandlerMayCloseItsScreenByRemovingEveryListenerAndAddingNewOnes) {
    // A window that closes and opens again from inside its own button's click.
    UIEvent<> onClick;
    std::vector<std::string> log;
    std::function<void()> open;
    open = [&] {
        onClick.AddListener([&] {
            log.push_back("navigate");
            onClick.RemoveAllListeners();  // close
            open();                        // open again
        });
        onClick.AddListener([&] { log.push_back("second"); });
    };
    open();
    onClick.Invoke();
    // The old "second" was removed before its turn, and the two new listeners wait for the next
    // Invoke, so "navigate" runs once and does not loop.
    EXPECT_EQ(log, (std::vector<std::string>{"navigate"}));
    // These two are the pair added by the reopening; the old pair is gone.
    EXPECT_EQ(onClick.listenerCount(), 2u);
    log.clear();
    onClick.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"navigate"}));
}

TEST(UIEventTest, AnEmptyHandlerIsNotAdded) {
    UIEvent<> event;
    // The returned id converts to false when nothing was added.
    EXPECT_FALSE(event.AddListener(std::function<void()>{}));
    EXPECT_FALSE(event.HasListeners());
    // Calling an empty std::function would throw std::bad_function_call, so this also shows that
    // none was stored.
    event.Invoke();
}

}  // namespace
