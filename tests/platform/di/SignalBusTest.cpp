// The typed signal bus: declaration, synchronous ordered delivery, callback identity, errors.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/di/Container.h"
#include "platform/di/SignalBus.h"

namespace Signals {
struct CurrencySignal {
    int amount = 0;
    bool success = false;
};
struct BoostSignal {};
}  // namespace Signals

namespace {

using Platform::DI::SignalAlreadyDeclared;
using Platform::DI::SignalAlreadySubscribed;
using Platform::DI::SignalBus;
using Platform::DI::SignalError;
using Platform::DI::SignalNotDeclared;
using Platform::DI::SignalNotSubscribed;
using Signals::BoostSignal;
using Signals::CurrencySignal;
using testing::HasSubstr;

// Each method writes a different line to a log shared by the listeners, so a test can read both
// who was called and in what order. The methods take the signal by reference, by value or not at
// all, to cover the accepted callback shapes.
class Listener {
public:
    Listener(std::vector<std::string>& lines, std::string label) : log(lines), name(std::move(label)) {}
    void Callback(const CurrencySignal& signal) { log.push_back(name + " " + std::to_string(signal.amount)); }
    void Other(const CurrencySignal&) { log.push_back(name + " other"); }
    void ByValue(CurrencySignal signal) { log.push_back(name + " value " + std::to_string(signal.amount)); }
    void WithoutArguments() { log.push_back(name + " ping"); }
    std::vector<std::string>& log;
    std::string name;
};

class BusTest : public testing::Test {
protected:
    // CurrencySignal is declared for each test and BoostSignal is left out, so it can stand for an
    // undeclared signal.
    BusTest() { bus.Declare<CurrencySignal>(); }
    SignalBus bus;
    // Declared before the listeners, which keep a reference to it, so it is built before them and
    // destroyed after them.
    std::vector<std::string> log;
    Listener first{log, "first"};
    Listener second{log, "second"};
};

// The second listener subscribes first, so the order cannot come from the members or their names.
// The log is complete as soon as Fire returns.
TEST_F(BusTest, FireDeliversInsideTheCallInSubscriptionOrder) {
    bus.Subscribe(second, &Listener::Callback);
    bus.Subscribe(first, &Listener::Callback);
    bus.Fire(CurrencySignal{5, true});
    EXPECT_EQ(log, (std::vector<std::string>{"second 5", "first 5"}));
}

TEST_F(BusTest, FireWithoutSubscribersIsNoError) {
    EXPECT_NO_THROW(bus.Fire(CurrencySignal{}));
    EXPECT_EQ(bus.SubscriberCount<CurrencySignal>(), 0u);
}

TEST(SignalBus, FiringAnUndeclaredSignalFailsNamingIt) {
    SignalBus bus;
    try {
        bus.Fire(BoostSignal{});
        FAIL();
    } catch (const SignalNotDeclared& error) {
        EXPECT_THAT(std::string(error.what()), HasSubstr("'Signals::BoostSignal'"));
        EXPECT_THAT(std::string(error.what()), HasSubstr("not declared"));
    }
}

TEST(SignalBus, SubscribingOrUnsubscribingAnUndeclaredSignalFails) {
    SignalBus bus;
    std::vector<std::string> log;
    Listener listener(log, "l");
    EXPECT_THROW(bus.Subscribe(listener, &Listener::Callback), SignalNotDeclared);
    EXPECT_THROW(bus.Unsubscribe(listener, &Listener::Callback), SignalNotDeclared);
    // The signal type must be named because the lambda takes no parameter. The cast to void drops
    // the returned token on purpose.
    EXPECT_THROW((void)bus.Subscribe<BoostSignal>([] {}), SignalNotDeclared);
}

TEST_F(BusTest, DeclaringASignalTwiceFails) {
    EXPECT_TRUE(bus.IsDeclared<CurrencySignal>());
    EXPECT_FALSE(bus.IsDeclared<BoostSignal>());
    EXPECT_THROW(bus.Declare<CurrencySignal>(), SignalAlreadyDeclared);
}

// The refused second attempt leaves the first subscription in place, so the count stays 1.
TEST_F(BusTest, SubscribingOneCallbackTwiceFails) {
    bus.Subscribe(first, &Listener::Callback);
    EXPECT_THROW(bus.Subscribe(first, &Listener::Callback), SignalAlreadySubscribed);
    EXPECT_EQ(bus.SubscriberCount<CurrencySignal>(), 1u);
}

// A callback is identified by the object and the method together; if either differs, it is a new
// subscription.
TEST_F(BusTest, TheSameMethodOfAnotherObjectOrAnotherMethodOfTheSameObjectIsAnotherCallback) {
    bus.Subscribe(first, &Listener::Callback);
    bus.Subscribe(second, &Listener::Callback);
    bus.Subscribe(first, &Listener::Other);
    bus.Fire(CurrencySignal{1});
    EXPECT_EQ(log, (std::vector<std::string>{"first 1", "second 1", "first other"}));
}

// The last two calls each share one half with the real subscription, the method or the object, and
// that is not enough for a match.
TEST_F(BusTest, UnsubscribingACallbackThatIsNotSubscribedFails) {
    EXPECT_THROW(bus.Unsubscribe(first, &Listener::Callback), SignalNotSubscribed);
    bus.Subscribe(first, &Listener::Callback);
    EXPECT_THROW(bus.Unsubscribe(second, &Listener::Callback), SignalNotSubscribed);
    EXPECT_THROW(bus.Unsubscribe(first, &Listener::Other), SignalNotSubscribed);
}

TEST_F(BusTest, UnsubscribeRemovesThatCallbackOnlyAndKeepsTheOthersInOrder) {
    Listener third(log, "third");
    bus.Subscribe(first, &Listener::Callback);
    bus.Subscribe(second, &Listener::Callback);
    bus.Subscribe(third, &Listener::Callback);
    bus.Unsubscribe(second, &Listener::Callback);
    bus.Fire(CurrencySignal{2});
    EXPECT_EQ(log, (std::vector<std::string>{"first 2", "third 2"}));
}

TEST_F(BusTest, ACallbackMaySubscribeAgainAfterUnsubscribing) {
    bus.Subscribe(first, &Listener::Callback);
    bus.Unsubscribe(first, &Listener::Callback);
    bus.Subscribe(first, &Listener::Callback);
    bus.Fire(CurrencySignal{4});
    EXPECT_EQ(log, (std::vector<std::string>{"first 4"}));
}

TEST_F(BusTest, MethodsMayTakeTheSignalByValueOrNothing) {
    bus.Subscribe(first, &Listener::ByValue);
    // WithoutArguments does not mention the signal, so its type cannot be deduced and has to be
    // given, both here and when unsubscribing.
    bus.Subscribe<CurrencySignal>(second, &Listener::WithoutArguments);
    bus.Fire(CurrencySignal{6});
    bus.Unsubscribe<CurrencySignal>(second, &Listener::WithoutArguments);
    bus.Fire(CurrencySignal{7});
    EXPECT_EQ(log, (std::vector<std::string>{"first value 6", "second ping", "first value 7"}));
}

// Lambdas offer no object and method to compare, so the token returned by Subscribe stands for the
// subscription. Once used it is spent: a second Unsubscribe with it fails, as does one with an
// empty token.
TEST_F(BusTest, LambdasAreIdentifiedByTheirToken) {
    SignalBus::Token a = bus.Subscribe<CurrencySignal>(
        [&](const CurrencySignal& s) { log.push_back("a " + std::to_string(s.amount)); });
    SignalBus::Token b = bus.Subscribe<CurrencySignal>([&] { log.push_back("b"); });
    EXPECT_FALSE(a == b);
    bus.Unsubscribe(a);
    bus.Fire(CurrencySignal{8});
    EXPECT_EQ(log, (std::vector<std::string>{"b"}));
    EXPECT_THROW(bus.Unsubscribe(a), SignalNotSubscribed);
    EXPECT_THROW(bus.Unsubscribe(SignalBus::Token{}), SignalNotSubscribed);
}

TEST_F(BusTest, SignalsOfOneTypeDoNotReachSubscribersOfAnother) {
    bus.Declare<BoostSignal>();
    bus.Subscribe(first, &Listener::Callback);
    bus.Fire(BoostSignal{});
    EXPECT_TRUE(log.empty());
}

// The first Fire reaches the adder alone, although the second listener joins during it; the next
// Fire reaches both. The count check lets the adder subscribe just once, since a repeated
// Subscribe of the same callback would throw.
TEST_F(BusTest, ACallbackThatSubscribesAnotherDuringDeliveryDoesNotCallItUntilTheNextFire) {
    SignalBus::Token adder = bus.Subscribe<CurrencySignal>([&] {
        log.push_back("adder");
        if (bus.SubscriberCount<CurrencySignal>() == 1) {
            bus.Subscribe(second, &Listener::Callback);
        }
    });
    bus.Fire(CurrencySignal{1});
    bus.Fire(CurrencySignal{2});
    EXPECT_EQ(log, (std::vector<std::string>{"adder", "adder", "second 2"}));
    bus.Unsubscribe(adder);
}

TEST_F(BusTest, ACallbackThatUnsubscribesItselfDuringDeliveryLetsTheOthersRun) {
    // Declared ahead of the lambda, which captures it by reference and reads it during delivery,
    // when it already holds the token.
    SignalBus::Token self;
    self = bus.Subscribe<CurrencySignal>([&] {
        log.push_back("once");
        bus.Unsubscribe(self);
    });
    bus.Subscribe(first, &Listener::Callback);
    // The first Fire gives "once" and "first 1": removing the running callback must not make
    // delivery skip the one after it. The second Fire gives "first 2" alone.
    bus.Fire(CurrencySignal{1});
    bus.Fire(CurrencySignal{2});
    EXPECT_EQ(log, (std::vector<std::string>{"once", "first 1", "first 2"}));
}

// The second listener was subscribed when Fire began, but the remover runs before it and takes it
// off. Delivery must check again before each call, or a callback could run after its owner had
// unsubscribed it.
TEST_F(BusTest, ACallbackUnsubscribedByAnEarlierOneDuringDeliveryIsSkipped) {
    SignalBus::Token remover = bus.Subscribe<CurrencySignal>([&] {
        log.push_back("remover");
        bus.Unsubscribe(second, &Listener::Callback);
    });
    bus.Subscribe(second, &Listener::Callback);
    bus.Fire(CurrencySignal{1});
    EXPECT_EQ(log, (std::vector<std::string>{"remover"}));
    bus.Unsubscribe(remover);
}

// The exception ends this delivery: the listener subscribed after the thrower gets nothing, so the
// log stays empty.
TEST_F(BusTest, AnExceptionFromACallbackReachesTheCallerOfFire) {
    SignalBus::Token thrower =
        bus.Subscribe<CurrencySignal>([] { throw std::runtime_error("handler failed"); });
    bus.Subscribe(first, &Listener::Callback);
    EXPECT_THROW(bus.Fire(CurrencySignal{1}), std::runtime_error);
    EXPECT_TRUE(log.empty());
    bus.Unsubscribe(thrower);
}

// Catching either the bus's own base class or the container's general Error is enough to handle a
// bus failure.
TEST(SignalBus, ErrorsAreSignalErrors) {
    SignalBus bus;
    EXPECT_THROW(bus.Fire(BoostSignal{}), SignalError);
    EXPECT_THROW(bus.Fire(BoostSignal{}), Platform::DI::Error);
}

// The child has no bus of its own, so its request ends at the root's. Comparing addresses shows
// that it is the same object and not a second one.
TEST(SignalBus, InstalledInARootIsSharedByItsChildren) {
    Platform::DI::Container root;
    root.InstallSignalBus();
    Platform::DI::Container& child = root.CreateChild("child");
    EXPECT_EQ(&child.Resolve<SignalBus>(), &root.Resolve<SignalBus>());
}

}  // namespace
