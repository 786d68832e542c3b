// The one event type: ordered delivery, scoped connections, changes during a delivery,
// and lifetimes (an event or its connections may go first, even in the middle of a delivery).

#include "platform/core/Event.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Platform::Connection;
using Platform::Event;
using Platform::Sink;

// Several recorders write to one log through the pointer, which shows the order of calls across
// objects. A connected recorder must stay at its address for as long as its handler can be called.
struct Recorder {
    std::vector<std::string>* log;
    std::string name;
    void OnValue(int value) { log->push_back(name + ":" + std::to_string(value)); }
    void OnOther(int) { log->push_back(name + ":other"); }
};

// A sink connects but cannot raise.
template <class S>
concept Raisable = requires(S sink) {
    sink.Raise();
};
static_assert(!Raisable<Sink<>>);
static_assert(Raisable<Event<>>);
// A connection disconnects its handler when it goes, so a copy would leave two owners for one
// handler.
static_assert(!std::is_copy_constructible_v<Connection>);

TEST(Event, HandlersAreCalledInTheOrderTheyWereConnectedWithTheArguments) {
    Event<int> event;
    std::string calls;
    const Connection a = event.Connect([&](int value) { calls += "a" + std::to_string(value); });
    const Connection b = event.Connect([&](int value) { calls += "b" + std::to_string(value); });

    event.Raise(1);
    event.Raise(2);
    EXPECT_EQ(calls, "a1b1a2b2");
}

TEST(Event, AMemberHandlerIsCalledOnItsObjectAndGoesWithItsConnection) {
    Event<int> event;
    std::vector<std::string> log;
    Recorder first{&log, "first"};
    Recorder second{&log, "second"};
    Connection firstValue = event.Connect(first, &Recorder::OnValue);
    const Connection secondValue = event.Connect(second, &Recorder::OnValue);
    const Connection firstOther = event.Connect(first, &Recorder::OnOther);

    EXPECT_TRUE(firstValue.Disconnect());
    event.Raise(2);
    // Only the one connection is gone: the same object's OnOther still runs, in its place after
    // the second recorder.
    EXPECT_EQ(log, (std::vector<std::string>{"second:2", "first:other"}));
}

TEST(Event, DisconnectingTakesOutExactlyThatHandlerAndOnlyOnce) {
    Event<> event;
    std::string calls;
    Connection first = event.Connect([&] { calls += 'a'; });
    const Connection second = event.Connect([&] { calls += 'b'; });
    // Does the same as the first handler on purpose. Removing the first must leave "ba"; taking
    // out the wrong one of the two would give "ab".
    Connection third = event.Connect([&] { calls += 'a'; });
    Event<> other;
    Connection stranger = other.Connect([] {});
    Connection empty;

    EXPECT_TRUE(first.Disconnect());
    EXPECT_FALSE(first.Disconnect());
    EXPECT_FALSE(first.IsConnected());
    EXPECT_FALSE(empty.Disconnect());
    EXPECT_FALSE(event.Disconnect(stranger));  // another event's connection is left alone
    EXPECT_TRUE(stranger.IsConnected());
    event.Raise();
    EXPECT_EQ(calls, "ba");

    EXPECT_TRUE(event.Disconnect(third));
    EXPECT_FALSE(third.IsConnected());
    EXPECT_EQ(event.ConnectionCount(), 1u);
}

TEST(Event, AConnectionDisconnectsWhenItGoesAndAMoveHandsItOn) {
    Event<> event;
    int calls = 0;
    Connection kept;
    {
        Connection scoped = event.Connect([&] { ++calls; });
        kept = std::move(scoped);
    }  // the moved-from connection goes: nothing happens
    event.Raise();
    EXPECT_EQ(calls, 1);

    kept = event.Connect([&] { calls += 10; });  // assigning over a connection disconnects the old one
    event.Raise();
    // 1 from before plus 10 from the new handler. Had the old handler stayed connected, the sum
    // would be 12.
    EXPECT_EQ(calls, 11);

    kept = Connection();
    event.Raise();
    EXPECT_EQ(calls, 11);
    EXPECT_FALSE(event.HasConnections());
}

TEST(Event, AnEmptyHandlerIsNotConnected) {
    Event<> event;
    // Storing an empty function would make the later Raise throw std::bad_function_call, so
    // Connect must drop it and hand back an empty connection.
    Connection connection = event.Connect(std::function<void()>{});
    EXPECT_FALSE(connection.IsConnected());
    EXPECT_FALSE(event.HasConnections());
    EXPECT_FALSE(connection.Disconnect());
    EXPECT_NO_THROW(event.Raise());
}

TEST(Event, ASinkConnectsToItsEvent) {
    Event<int> event;
    // The sink refers to the event and has no list of its own: what is connected through it is
    // raised, counted and disconnected on the event.
    const Sink<int> sink = event;
    int seen = 0;
    Connection connection = sink.Connect([&](int value) { seen = value; });
    EXPECT_EQ(sink.ConnectionCount(), 1u);
    event.Raise(4);
    EXPECT_EQ(seen, 4);
    EXPECT_TRUE(sink.Disconnect(connection));
    EXPECT_FALSE(event.HasConnections());
}

// The rule for changes during a delivery: one disconnected is not called later in it, one
// connected is called from the next raise.
TEST(Event, ARaiseDeliversToTheHandlersPresentWhenItStarted) {
    Event<> event;
    std::string calls;
    Connection second;
    // Keeps the new connections alive; a returned connection that was dropped would disconnect its
    // handler at once.
    std::vector<Connection> added;
    const Connection first = event.Connect([&] {
        calls += 'a';
        second.Disconnect();
        added.push_back(event.Connect([&] { calls += 'c'; }));
    });
    second = event.Connect([&] { calls += 'b'; });

    event.Raise();
    EXPECT_EQ(calls, "a");
    calls.clear();
    event.Raise();
    // The first raise added one 'c' handler, which runs now. This raise adds another, which would
    // have to wait for a third.
    EXPECT_EQ(calls, "ac");
}

TEST(Event, AHandlerConnectedDuringARaiseIsCalledFromTheNextOne) {
    // Only a connection during the delivery: nothing is disconnected that would settle
    // the list anyway.
    Event<> event;
    std::string calls;
    Connection added;
    const Connection first = event.Connect([&] {
        calls += 'a';
        // Limits the test to one added handler. The first raise gives "a", the second "ac",
        // together "aac".
        if (!added.IsConnected()) {
            added = event.Connect([&] { calls += 'c'; });
        }
    });

    event.Raise();
    event.Raise();
    EXPECT_EQ(calls, "aac");
}

TEST(Event, AHandlerDisconnectedByAnEarlierOneIsNotCalledAndTheLaterOnesAre) {
    Event<> event;
    std::vector<std::string> log;
    // Declared before the first handler, which captures it by reference, and filled only after
    // that handler is connected, so that the disconnected one comes later in the order.
    Connection second;
    const Connection first = event.Connect([&] {
        log.push_back("first");
        second.Disconnect();
    });
    second = event.Connect([&] { log.push_back("second"); });
    const Connection third = event.Connect([&] { log.push_back("third"); });
    event.Raise();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "third"}));
}

TEST(Event, AHandlerThatDisconnectsItselfMayStillUseWhatItCapturedAndTheOthersRun) {
    Event<> event;
    std::vector<std::string> log;
    Connection self;
    auto name = std::make_shared<std::string>("once");
    self = event.Connect([&, name] {
        self.Disconnect();
        log.push_back(*name);  // the closure lives until the delivery ends
    });
    const Connection other = event.Connect([&] { log.push_back("other"); });
    // Leaves the closure as the only owner of the string. If Disconnect destroyed the closure at
    // once, the handler would read a freed string on its next line.
    name.reset();

    event.Raise();
    event.Raise();
    EXPECT_EQ(log, (std::vector<std::string>{"once", "other", "other"}));
}

TEST(Event, AHandlerThatConnectsOthersMayStillUseWhatItCaptured) {
    Event<> event;
    std::vector<Connection> added;
    std::vector<std::string> log;
    auto name = std::make_shared<std::string>("adder");
    const Connection adder = event.Connect([&, name] {
        for (int i = 0; i < 20; ++i) {  // enough to grow any list of handlers
            added.push_back(event.Connect([] {}));
        }
        log.push_back(*name);
    });
    // The running closure now owns the string alone, so moving or freeing that closure while the
    // list grows would show in what it logs.
    name.reset();
    event.Raise();
    EXPECT_EQ(log, (std::vector<std::string>{"adder"}));
    // The adder itself plus the 20 handlers it connected in the single raise.
    EXPECT_EQ(event.ConnectionCount(), 21u);
}

TEST(Event, AHandlerMayCloseItsScreenByDisconnectingEveryHandlerAndConnectingNewOnes) {
    // A window that closes and opens again from inside its own button's click.
    Event<> onClick;
    std::vector<std::string> log;
    std::vector<Connection> connections;
    // A named std::function, because the click handler has to call it again. The handlers capture
    // it by reference, so it must live as long as they can run.
    std::function<void()> open;
    open = [&] {
        connections.push_back(onClick.Connect([&] {
            log.push_back("navigate");
            // Also disconnects the handler that is running, whose captures are still needed for
            // the next call. "second" loses its turn in this delivery, and the pair connected by
            // open() waits for the next raise.
            onClick.DisconnectAll();  // close
            open();                   // open again
        }));
        connections.push_back(onClick.Connect([&] { log.push_back("second"); }));
    };
    open();
    onClick.Raise();
    EXPECT_EQ(log, (std::vector<std::string>{"navigate"}));
    // Just the new pair: the old connections still lie in the vector, but they no longer count.
    EXPECT_EQ(onClick.ConnectionCount(), 2u);
    log.clear();
    onClick.Raise();
    EXPECT_EQ(log, (std::vector<std::string>{"navigate"}));
}

TEST(Event, AHandlerDisconnectedInANestedRaiseIsNotCalledLaterInTheOuterOne) {
    Event<int> event;
    std::string calls;
    Connection last;
    const Connection first = event.Connect([&](int depth) {
        calls += "a" + std::to_string(depth);
        // Raise(0) logs a0 and raises again with depth 1, which logs a1 and disconnects the last
        // handler. Neither the inner delivery nor the outer one, which has yet to reach it, may
        // call it, so b1 and b0 are both missing.
        if (depth == 0) {
            event.Raise(1);
        } else {
            last.Disconnect();
        }
    });
    last = event.Connect([&](int depth) { calls += "b" + std::to_string(depth); });

    event.Raise(0);
    EXPECT_EQ(calls, "a0a1");
    EXPECT_EQ(event.ConnectionCount(), 1u);
}

TEST(Event, AnExceptionFromAHandlerReachesTheCallerAndTheEventStaysUsable) {
    Event<> event;
    std::string calls;
    Connection thrower = event.Connect([&] {
        calls += 't';
        throw std::runtime_error("handler failed");
    });
    Connection later;
    const Connection connector = event.Connect([&] { calls += 'x'; });
    // The exception ends the delivery, so the connector after the thrower gets no call and no 'x'
    // is logged.
    EXPECT_THROW(event.Raise(), std::runtime_error);
    EXPECT_EQ(calls, "t");

    thrower.Disconnect();
    later = event.Connect([&] { calls += 'l'; });  // not a delivery any more: called at once
    event.Raise();
    // The 't' is left from the failed raise; this one adds 'x' and then 'l' in the order of
    // connection.
    EXPECT_EQ(calls, "txl");
}

// ---- lifetimes ------------------------------------------------------------------------------

TEST(Event, AConnectionThatOutlivesItsEventDoesNothing) {
    Connection connection;
    {
        Event<> event;
        connection = event.Connect([] {});
        EXPECT_TRUE(connection.IsConnected());
    }
    // The event went first, so the connection has to notice that without touching the destroyed
    // object.
    EXPECT_FALSE(connection.IsConnected());
    EXPECT_FALSE(connection.Disconnect());
}

struct Owner {
    Event<> changed;
};

TEST(Event, AHandlerMayDestroyTheEventsOwnerAndTheDeliveryStops) {
    auto owner = std::make_unique<Owner>();
    int calls = 0;
    // Destroys the event while its Raise is still on the stack, so Raise must not use the event's
    // members once this handler returns.
    Connection destroyer = owner->changed.Connect([&] { owner.reset(); });
    Connection after = owner->changed.Connect([&] { ++calls; });

    owner->changed.Raise();
    EXPECT_EQ(owner, nullptr);
    EXPECT_EQ(calls, 0);  // its event is gone: like every handler of it, disconnected
    EXPECT_FALSE(after.IsConnected());
    EXPECT_FALSE(destroyer.Disconnect());
}

TEST(Event, AHandlerMayDestroyTheOwnerFromANestedRaise) {
    auto owner = std::make_unique<Owner>();
    int depth = 0;
    std::string calls;
    const Connection first = owner->changed.Connect([&] {
        calls += 'a';
        // The outer call sees 0 and raises again; the nested call sees 1 and destroys the owner.
        // Both deliveries are then running on an event that is gone, and both must stop before the
        // second handler, which leaves "aa".
        if (depth++ == 0) {
            owner->changed.Raise();
        } else {
            owner.reset();
        }
    });
    const Connection second = owner->changed.Connect([&] { calls += 'b'; });

    owner->changed.Raise();
    EXPECT_EQ(owner, nullptr);
    EXPECT_EQ(calls, "aa");
}

TEST(Event, AListenerThatGoesBeforeItsEventIsNoLongerCalled) {
    struct Listener {
        explicit Listener(Sink<int> sink)
            : connection(sink.Connect([this](int value) { seen.push_back(value); })) {}
        // Declared before the connection, so it is built first and destroyed last: the handler is
        // disconnected before the vector it writes to goes away.
        std::vector<int> seen;
        Connection connection;
    };
    Event<int> event;
    // Held by pointer so that the listener keeps its address, since the handler has captured
    // `this`.
    auto listener = std::make_unique<Listener>(event);
    event.Raise(1);
    EXPECT_EQ(listener->seen, (std::vector<int>{1}));
    listener.reset();
    EXPECT_FALSE(event.HasConnections());
    EXPECT_NO_THROW(event.Raise(2));
}

TEST(Event, AMovedEventKeepsItsConnections) {
    Event<> first;
    int calls = 0;
    Connection connection = first.Connect([&] { ++calls; });
    Event<> second = std::move(first);
    second.Raise();
    EXPECT_EQ(calls, 1);
    // The connection was made on the first event, yet it must find its handler in the second one
    // after the move.
    EXPECT_TRUE(connection.Disconnect());
    EXPECT_FALSE(second.HasConnections());
}

}  // namespace
