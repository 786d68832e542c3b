/*
 * Pins the delivery rules of an event: call order, removal by id, and changes made while a raise
 * is running. Add gives the id that Remove later takes. A raise works from the handlers present
 * when it began, so what a handler adds or removes shows from the next raise on.
 */
#include "framework/core/loop/Event.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using Modules::Loop::Event;
using Modules::Loop::HandlerId;

TEST(Event, HandlersAreCalledInTheOrderTheyWereAdded) {
    Event<int> event;
    std::string calls;
    event.Add([&](int value) { calls += "a" + std::to_string(value); });
    event.Add([&](int value) { calls += "b" + std::to_string(value); });

    event.Raise(1);
    event.Raise(2);
    EXPECT_EQ(calls, "a1b1a2b2");
}

TEST(Event, RemoveTakesOutExactlyTheHandlerItNames) {
    Event<> event;
    std::string calls;
    const HandlerId first = event.Add([&] { calls += 'a'; });
    event.Add([&] { calls += 'b'; });
    // Does the same as the first handler, so only the id tells them apart; "ba" proves that the
    // earlier one went.
    const HandlerId third = event.Add([&] { calls += 'a'; });

    EXPECT_TRUE(event.Remove(first));
    EXPECT_FALSE(event.Remove(first));
    event.Raise();
    EXPECT_EQ(calls, "ba");

    EXPECT_TRUE(event.Remove(third));
    EXPECT_TRUE(event.HasHandlers());
}

TEST(Event, AnEmptyHandlerIsNotAdded) {
    Event<> event;
    EXPECT_EQ(event.Add({}), HandlerId::None);
    EXPECT_FALSE(event.HasHandlers());
    EXPECT_FALSE(event.Remove(HandlerId::None));
    EXPECT_NO_THROW(event.Raise());
}

TEST(Event, ARaiseDeliversToTheHandlersPresentWhenItStarted) {
    Event<> event;
    std::string calls;
    // Declared before the first handler so that it can be captured by reference. It gets its value
    // before Raise runs.
    HandlerId second{};
    event.Add([&] {
        calls += 'a';
        event.Remove(second);
        event.Add([&] { calls += 'c'; });
    });
    second = event.Add([&] { calls += 'b'; });

    event.Raise();
    EXPECT_EQ(calls, "ab");
    calls.clear();
    // By now b is gone and the c added during the first raise is called. The c added during this
    // raise has to wait again.
    event.Raise();
    EXPECT_EQ(calls, "ac");
}

TEST(Event, AHandlerMayDestroyTheEvent) {
    auto event = std::make_unique<Event<>>();
    int calls = 0;
    // Destroys the event and the handlers stored in it in the middle of a raise. The second
    // handler must still run, so the raise cannot depend on the event's own storage afterwards.
    event->Add([&] { event.reset(); });
    event->Add([&] { ++calls; });

    event->Raise();
    EXPECT_EQ(event, nullptr);
    EXPECT_EQ(calls, 1);
}

}  // namespace
