/*
 * Checks how a manager finds default records by their exact class, hands them to remotables when
 * it is made, and publishes them through a remote-config client. The fixture installs a recording
 * client as the default instance first, because the manager takes that instance at construction.
 * LoadAsync sets the defaults, fetches if the settings ask for it, and activates. Each answer goes
 * through the engine's queue, so a load advances only when Step runs a frame, and its failures
 * come out of Step as exceptions. The client's answer mode decides whether an answer comes at
 * once, from another thread, late or never.
 */
#include "framework/services/remote/RemoteManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <tuple>
#include <typeindex>
#include <utility>
#include <vector>

#include "RemoteTestSupport.h"
#include "framework/services/remote/GetFromRemoteAttribute.h"
#include "framework/services/remote/IRemotable.h"
#include "framework/services/remote/RemoteErrors.h"
#include "platform/di/Container.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace {

using namespace std::chrono_literals;
using Modules::Remote::RemoteConfigError;
using Modules::Remote::RemoteDefaultsError;
using Modules::Remote::RemoteInfoHandle;
using Modules::Remote::Attributes::GetFromRemoteAttribute;
using Modules::Remote::Interfaces::IRemotable;
using Modules::Remote::Managers::RemoteManager;
using Modules::Remote::Settings::JsonLibrary;
using Modules::Remote::Settings::RemoteDefault;
using Modules::Remote::Settings::RemoteSettings;
using RemoteTest::Answer;
using RemoteTest::PlayerRemoteInfo;
using RemoteTest::RecordingRemoteConfigClient;
using RemoteTest::RivalPlayerRemoteInfo;
using RemoteTest::SpecialStoreRemoteInfo;
using RemoteTest::StoreRemoteInfo;
using RemoteTest::UnkeyedRemoteInfo;
using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

using Operations = std::vector<std::string>;

// The level step 150.5 is exact in binary, so it appears as 150.5 in the published JSON without
// rounding digits. The two lists of the player data stay empty.
PlayerRemoteInfo SamplePlayer() {
    PlayerRemoteInfo player;
    player.experienceToIncreaseLevel = 150.5f;
    player.defaultPlayerData.nickname = "Pobbel";
    player.defaultPlayerData.level = 1;
    return player;
}

StoreRemoteInfo Store(std::vector<int> prices) {
    StoreRemoteInfo store;
    store.prices = std::move(prices);
    return store;
}

// A special store is also a store, which makes it the probe for lookups that must not mix a base
// with its derived class.
SpecialStoreRemoteInfo SpecialStore(int discount) {
    SpecialStoreRemoteInfo store;
    store.prices = {1};
    store.discount = discount;
    return store;
}

// Returned as a shared pointer that the test can keep, so that it can compare addresses in
// Defaults with what the manager hands out.
std::shared_ptr<JsonLibrary> Library(std::vector<RemoteDefault> defaults) {
    auto library = std::make_shared<JsonLibrary>();
    library->Defaults = std::move(defaults);
    return library;
}

// An engine, a recording client as the default instance, and managers over
// the engine's queue.
class RemoteManagerTest : public Support::EngineTest {
protected:
    // Swap the default client before calling this, not after: the manager keeps the instance it
    // finds while it is made. The remotables are plain pointers to objects owned by the test.
    std::unique_ptr<RemoteManager> Make(std::shared_ptr<const JsonLibrary> library,
                                        bool shouldFetchOnStart = false,
                                        const std::vector<IRemotable*>& remotables = {}) {
        return std::make_unique<RemoteManager>(std::move(library),
                                               std::make_shared<RemoteSettings>(shouldFetchOnStart),
                                               remotables, engine.queue());
    }

    // Steps frames until one raises a remote-config or defaults error, at
    // most `frames`; the error's text, or nothing.
    template <class Error>
    std::optional<std::string> StepUntilRaised(int frames = 6) {
        // Stops at the first error of the asked type, so a test can step on afterwards and check
        // that it is not raised twice. Any other exception passes through and fails the test.
        for (int frame = 0; frame < frames; ++frame) {
            try {
                Step();
            } catch (const Error& error) {
                // The text is copied into the result before the exception object is gone.
                return error.what();
            }
        }
        return std::nullopt;
    }

    // Declared before defaultClient, which is initialised from it; the other order would install a
    // client that is not yet made.
    std::shared_ptr<RecordingRemoteConfigClient> client = std::make_shared<RecordingRemoteConfigClient>();
    RemoteTest::ScopedDefaultClient defaultClient{client};
};

// ---- lookup by exact class ---------------------------------------------------------------

struct LookupCase {
    const char* what;
    std::vector<RemoteDefault> defaults;
    // The class asked for at run time. The lookup must compare it for equality and not accept
    // related classes.
    std::type_index asked;
    std::optional<std::size_t> found;  // index in the library, or none
};

// Builds a new list on each call, so the test may move the defaults out of the cases.
std::vector<LookupCase> LookupCases() {
    return {
        {"the default of the class",
         {RemoteDefault::Of(SamplePlayer()), RemoteDefault::Of(Store({5}))},
         typeid(StoreRemoteInfo),
         1},
        {"a derived default does not answer for its base",
         {RemoteDefault::Of(SpecialStore(10))},
         typeid(StoreRemoteInfo),
         std::nullopt},
        {"a base default does not answer for a derived class",
         {RemoteDefault::Of(Store({5}))},
         typeid(SpecialStoreRemoteInfo),
         std::nullopt},
        {"the base's own default after a derived one",
         {RemoteDefault::Of(SpecialStore(10)), RemoteDefault::Of(Store({5}))},
         typeid(StoreRemoteInfo),
         1},
        {"the earlier of two defaults of one class",
         {RemoteDefault::Of(Store({1})), RemoteDefault::Of(SamplePlayer()), RemoteDefault::Of(Store({2}))},
         typeid(StoreRemoteInfo),
         0},
        {"a class without a remote key is still found by class",
         {RemoteDefault::Of(UnkeyedRemoteInfo{3})},
         typeid(UnkeyedRemoteInfo),
         0},
        {"an empty library", {}, typeid(PlayerRemoteInfo), std::nullopt},
    };
}

// Goes through the untyped lookup, which takes the class as a type index; the typed form is tested
// next.
TEST_F(RemoteManagerTest, TryFetchGivesTheFirstDefaultOfExactlyTheAskedClass) {
    for (LookupCase& lookup : LookupCases()) {
        SCOPED_TRACE(lookup.what);
        const auto library = Library(std::move(lookup.defaults));
        const auto manager = Make(library);

        // A default outside the library gives the pointer a value that is not null. A miss
        // therefore has to clear it actively to pass.
        const RemoteDefault elsewhere = RemoteDefault::Of(Store({9}));
        const RemoteDefault* value = &elsewhere;  // replaced by the answer, found or not
        const bool found = manager->TryFetch(lookup.asked, value);

        EXPECT_EQ(found, lookup.found.has_value());
        // Compares addresses, so a copy of the right default would fail. With two Store defaults
        // at 0 and 2, the expected address is that of index 0.
        EXPECT_EQ(value, lookup.found ? &library->Defaults[*lookup.found] : nullptr);
    }
}

TEST_F(RemoteManagerTest, TheTypedLookupHandsOutTheLibrarysOwnObjectOnEveryCall) {
    const auto library = Library({RemoteDefault::Of(SpecialStore(10)), RemoteDefault::Of(SamplePlayer())});
    const auto manager = Make(library);

    const PlayerRemoteInfo* first = nullptr;
    const PlayerRemoteInfo* second = nullptr;
    ASSERT_TRUE(manager->TryFetch(first));
    ASSERT_TRUE(manager->TryFetch(second));
    // The address inside the library itself: a record is valid for as long as the library, and
    // nothing is copied per call.
    EXPECT_EQ(first, library->Defaults[1].As<PlayerRemoteInfo>());
    EXPECT_EQ(second, first);
    EXPECT_EQ(first->defaultPlayerData.nickname, "Pobbel");

    // Set to something other than null so that the failed lookup has to clear it.
    const StoreRemoteInfo* base = Library({RemoteDefault::Of(Store({1}))})->Defaults[0].As<StoreRemoteInfo>();
    EXPECT_FALSE(manager->TryFetch(base));  // only a derived default is there
    EXPECT_EQ(base, nullptr);

    // The derived class finds the same default that was refused for its base.
    const SpecialStoreRemoteInfo* derived = nullptr;
    ASSERT_TRUE(manager->TryFetch(derived));
    EXPECT_EQ(derived->discount, 10);
}

// ---- construction --------------------------------------------------------------------------

// Receives the record of class Record when the manager is made.
template <class Record>
class Listener final : public IRemotable, public GetFromRemoteAttribute<Record> {
public:
    // The key given here is not one the records are published under, yet the listeners are served:
    // the record's class decides, not this key. All listeners share one order list, which shows
    // the sequence of calls across them.
    Listener(std::string name, std::vector<std::string>& order)
        : GetFromRemoteAttribute<Record>("some_remote_key"), name_(std::move(name)), order_(order) {}

    void OnFetched(RemoteInfoHandle remoteInfoHandle) override {
        order_.push_back(name_);
        handles.push_back(std::move(remoteInfoHandle));
    }

    // Kept so that a test can read the records after the manager is made and count the deliveries.
    std::vector<RemoteInfoHandle> handles;

private:
    std::string name_;
    // A reference to the test's list, which has to be declared before the listeners.
    std::vector<std::string>& order_;
};

// An IRemotable whose class names no record.
class Unmarked final : public IRemotable {
public:
    // Writes to the same list, so a call it should not get would appear among the others.
    explicit Unmarked(std::vector<std::string>& order) : order_(order) {}
    void OnFetched(RemoteInfoHandle) override { order_.push_back("unmarked"); }

private:
    std::vector<std::string>& order_;
};

TEST_F(RemoteManagerTest, EachMarkedRemotableGetsTheDefaultOfItsExactRecordClassInOrder) {
    const auto library = Library({RemoteDefault::Of(SpecialStore(10)), RemoteDefault::Of(SamplePlayer())});
    std::vector<std::string> order;
    // Asks for the base class while the library holds only a derived default, so it gets nothing.
    Listener<StoreRemoteInfo> wantsTheBase("base", order);
    Unmarked unmarked(order);
    Listener<SpecialStoreRemoteInfo> special("special", order);
    Listener<PlayerRemoteInfo> player("player", order);
    // No default of this class exists. Its listener is passed over without an error, and the
    // manager is still made.
    Listener<RivalPlayerRemoteInfo> missing("missing", order);

    // Delivery happens inside this constructor call; no LoadAsync and no frame is needed.
    const auto manager = Make(library, false, {&wantsTheBase, &unmarked, &special, &player, &missing});

    // Of five remotables only two are called, in the order of the list above.
    EXPECT_EQ(order, (std::vector<std::string>{"special", "player"}));
    ASSERT_EQ(player.handles.size(), 1u);
    EXPECT_EQ(player.handles[0].GetRemoteInfo<PlayerRemoteInfo>(),
              library->Defaults[1].As<PlayerRemoteInfo>());
    // Asking a handle for an unrelated class gives null instead of a wrongly typed pointer.
    EXPECT_EQ(player.handles[0].GetRemoteInfo<StoreRemoteInfo>(), nullptr);
    ASSERT_EQ(special.handles.size(), 1u);
    const auto* record = library->Defaults[0].As<SpecialStoreRemoteInfo>();
    EXPECT_EQ(special.handles[0].GetRemoteInfo<SpecialStoreRemoteInfo>(), record);
    // Delivery goes by the exact class, but a handle already delivered can still be read as a base
    // of its record.
    EXPECT_EQ(special.handles[0].GetRemoteInfo<StoreRemoteInfo>(), record);  // as its base too
}

// Bound in a container under IRemotable.
class PlayerListener final : public IRemotable, public GetFromRemoteAttribute<PlayerRemoteInfo> {
public:
    using Interfaces = Platform::DI::Types<IRemotable>;

    PlayerListener() : GetFromRemoteAttribute("player_remote_key") {}
    void OnFetched(RemoteInfoHandle remoteInfoHandle) override {
        received.push_back(remoteInfoHandle.GetRemoteInfo<PlayerRemoteInfo>());
    }

    // Stores the pointers rather than copies, so the test can check that the library's own record
    // was delivered.
    std::vector<const PlayerRemoteInfo*> received;
};

// The remotables are the one constructor argument that is not passed below; the container has to
// supply them from its bindings.
TEST_F(RemoteManagerTest, TheContainerHandsTheManagerEveryBoundRemotableWhenItStarts) {
    const std::shared_ptr<const JsonLibrary> library = Library({RemoteDefault::Of(SamplePlayer())});
    const std::shared_ptr<const RemoteSettings> settings = std::make_shared<RemoteSettings>();
    Platform::DI::Container root;
    root.BindInterfacesTo<PlayerListener>().AsSingle();
    // Eager, so that Start makes the manager although nothing resolves it. Without that the
    // listener would have received nothing yet.
    root.Bind<RemoteManager>().WithArguments(library, settings, engine.queue()).AsSingle().Eager();
    root.Start();

    // The binding is single, so this is the same object the manager was given; a second instance
    // would have an empty list.
    auto* listener = dynamic_cast<PlayerListener*>(&root.Resolve<IRemotable>());
    ASSERT_NE(listener, nullptr);
    EXPECT_EQ(listener->received,
              (std::vector<const PlayerRemoteInfo*>{library->Defaults[0].As<PlayerRemoteInfo>()}));
    root.Dispose();
}

TEST_F(RemoteManagerTest, ConstructionOnlyTakesTheClientsDefaultInstance) {
    // The settings ask for a fetch, and still nothing is sent: work with the client begins with
    // LoadAsync.
    const auto manager = Make(Library({RemoteDefault::Of(SamplePlayer())}), true);

    EXPECT_EQ(manager->RemoteConfig(), client);
    EXPECT_THAT(client->calls, IsEmpty());
    // Nothing is left in the queue either, so a later frame would not start a load on its own.
    EXPECT_EQ(engine.queue().pendingCount(), 0u);
}

TEST_F(RemoteManagerTest, MissingAssetsAreRefused) {
    const auto settings = std::make_shared<RemoteSettings>();
    // The library and the settings are each left out in turn, with the other one present, so
    // neither check can hide the other.
    EXPECT_THROW(RemoteManager(nullptr, settings, {}, engine.queue()), std::invalid_argument);
    EXPECT_THROW(RemoteManager(Library({}), nullptr, {}, engine.queue()), std::invalid_argument);
}

// ---- publishing the defaults -------------------------------------------------------------

TEST_F(RemoteManagerTest, EachDefaultIsPublishedAsItsEngineJsonUnderItsRemoteKey) {
    const auto manager =
        Make(Library({RemoteDefault::Of(SamplePlayer()), RemoteDefault::Of(Store({5, 10}))}));
    manager->LoadAsync();

    // No Step is needed before this check: the defaults are set within LoadAsync itself. The JSON
    // is compact, and empty lists are written as [] instead of being left out.
    EXPECT_EQ(client->publishedDefaults,
              (RecordingRemoteConfigClient::Values{
                  {"player_remote_key",
                   R"({"experienceToIncreaseLevel":150.5,"defaultPlayerData":{"nickname":"Pobbel","level":1,)"
                   R"("currencies":[],"resources":[]}})"},
                  {"store_remote_key", R"({"prices":[5,10]})"},
              }));
}

// Whether the settings ask for a fetch, and how the client answers.
class RemoteLoadOrderTest : public RemoteManagerTest,
                            public ::testing::WithParamInterface<std::tuple<bool, Answer>> {};

// Runs for both settings and for both ways of answering; the order of steps has to be the same
// whether the answer arrives on this thread or on another.
TEST_P(RemoteLoadOrderTest, EachStepWaitsForTheLastOnesAnswerOnTheMainThread) {
    const auto [shouldFetchOnStart, answer] = GetParam();
    client->answer = answer;
    const auto manager = Make(Library({RemoteDefault::Of(SamplePlayer())}), shouldFetchOnStart);
    // The fetch is the only optional step. Without it, activation follows directly on setting the
    // defaults.
    const Operations expected = shouldFetchOnStart ? Operations{"SetDefaults", "Fetch", "Activate"}
                                                   : Operations{"SetDefaults", "Activate"};

    manager->LoadAsync();
    // After n steps have started, exactly the first n operations may be recorded. Without a fetch
    // the loop sees {SetDefaults} and then {SetDefaults, Activate}.
    for (std::size_t started = 1; started <= expected.size(); ++started) {
        // The answer is in the queue; the next step starts only when the frame drains it.
        EXPECT_EQ(client->Operations(), Operations(expected.begin(), expected.begin() + started));
        // One answer per step, and it waits here even when the client answered at once. The load
        // must not run on inside the client's completion.
        EXPECT_EQ(engine.queue().pendingCount(), 1u);
        // Drains that answer, which lets the load start its next step.
        Step();
    }

    EXPECT_EQ(client->Operations(), expected);
    EXPECT_EQ(engine.queue().pendingCount(), 0u);
    // Three idle frames show that the finished load neither repeats a step nor raises anything
    // late.
    EXPECT_NO_THROW(Step(3));
    EXPECT_EQ(client->Operations(), expected);
    for (const auto& call : client->calls) {
        // The client is called on the test's thread, here the main thread, even when the answer
        // before came from another one.
        EXPECT_EQ(call.thread, std::this_thread::get_id()) << call.operation;
    }
    if (shouldFetchOnStart) {
        // One fetch, made with an expiry of zero.
        EXPECT_EQ(client->fetchExpiries, (std::vector<std::chrono::milliseconds>{0ms}));
    }
}

INSTANTIATE_TEST_SUITE_P(FetchAndAnswer, RemoteLoadOrderTest,
                         ::testing::Combine(::testing::Bool(), ::testing::Values(Answer::OnTheCallingThread,
                                                                                 Answer::FromAnotherThread)),
                         [](const auto& test) {
                             // Gives names such as NotFetchingFromAnotherThread. The four
                             // combinations need distinct names without spaces.
                             return std::string(std::get<0>(test.param) ? "Fetching" : "NotFetching") +
                                    (std::get<1>(test.param) == Answer::FromAnotherThread
                                         ? "FromAnotherThread"
                                         : "OnTheCallingThread");
                         });

// ---- failures ------------------------------------------------------------------------------

struct ClientFailure {
    const char* operation;
    // The operations expected in the record, including the one that fails.
    Operations calls;
    // Words from the error that tell which step went wrong.
    const char* step;
};

TEST_F(RemoteManagerTest, AFailingStepEndsTheLoadWithItsErrorAndNoLaterStepRuns) {
    const ClientFailure failures[] = {
        {"SetDefaults", {"SetDefaults"}, "set the defaults"},
        {"Fetch", {"SetDefaults", "Fetch"}, "fetch"},
        {"Activate", {"SetDefaults", "Fetch", "Activate"}, "activate"},
    };
    for (const ClientFailure& failure : failures) {
        SCOPED_TRACE(failure.operation);
        // A new client for each case, so that the calls and the failure of the last one do not
        // carry over. It has to be installed before the manager is made.
        client = std::make_shared<RecordingRemoteConfigClient>();
        RemoteTest::ScopedDefaultClient failing(client);
        // The failure is reported from another thread but must still come up in a frame of this
        // one.
        client->answer = Answer::FromAnotherThread;
        client->FailOn(failure.operation, "the service cannot be reached");
        const auto manager = Make(Library({RemoteDefault::Of(SamplePlayer())}), true);
        Testing::LogCapture log;

        manager->LoadAsync();
        // Even the latest failure, that of Activate, needs only three answers at one per frame, so
        // the default of six frames is enough.
        const auto error = StepUntilRaised<RemoteConfigError>();

        ASSERT_TRUE(error.has_value()) << "the failure was not reported";
        // The text must hold both the step that failed and the client's own reason.
        EXPECT_THAT(*error, AllOf(HasSubstr(failure.step), HasSubstr("the service cannot be reached")));
        // The error is raised once; the frames after it are quiet.
        EXPECT_NO_THROW(Step(3));
        EXPECT_EQ(client->Operations(), failure.calls);
        // The exception is the only report. A log message as well would announce the same failure
        // twice.
        EXPECT_THAT(log.Messages(), IsEmpty());
    }
}

struct BrokenDefaults {
    const char* what;
    std::vector<RemoteDefault> defaults;
    // Names the classes, the key or the attribute a reader needs to find the faulty default.
    std::vector<std::string> named;  // what the error names
};

TEST_F(RemoteManagerTest, DefaultsThatCannotBePublishedFailTheLoadBeforeTheClientIsAsked) {
    // In the first case the player record is fine, but nothing at all is published because of its
    // neighbour. In the last, two defaults of one class are refused, although a lookup would
    // simply take the earlier one. A derived class clashes with its base because both give the key
    // "store_remote_key".
    const BrokenDefaults cases[] = {
        {"a class without a remote key",
         {RemoteDefault::Of(SamplePlayer()), RemoteDefault::Of(UnkeyedRemoteInfo{1})},
         {"UnkeyedRemoteInfo", "AddToRemoteAttribute"}},
        {"two classes under one key",
         {RemoteDefault::Of(SamplePlayer()), RemoteDefault::Of(Store({1})),
          RemoteDefault::Of(RivalPlayerRemoteInfo{})},
         {"PlayerRemoteInfo", "RivalPlayerRemoteInfo", "\"player_remote_key\""}},
        {"a derived class under its base's key",
         {RemoteDefault::Of(Store({1})), RemoteDefault::Of(SpecialStore(2))},
         {"SpecialStoreRemoteInfo", "\"store_remote_key\""}},
        {"two defaults of one class",
         {RemoteDefault::Of(Store({1})), RemoteDefault::Of(Store({2}))},
         {"\"store_remote_key\""}},
    };
    for (const BrokenDefaults& broken : cases) {
        SCOPED_TRACE(broken.what);
        const auto manager = Make(Library(broken.defaults), true);
        Testing::LogCapture log;

        // The call itself does not throw; broken defaults are reported from a later frame, the
        // same way as client failures.
        EXPECT_NO_THROW(manager->LoadAsync());
        const auto error = StepUntilRaised<RemoteDefaultsError>();

        ASSERT_TRUE(error.has_value()) << "the broken defaults were not reported";
        for (const std::string& name : broken.named) {
            EXPECT_THAT(*error, HasSubstr(name));
        }
        // No call was recorded, so all defaults are checked before the first one is handed to the
        // client.
        EXPECT_THAT(client->calls, IsEmpty());
        EXPECT_THAT(log.Messages(), IsEmpty());
    }
}

// ---- a client that does not answer ------------------------------------------------------

TEST_F(RemoteManagerTest, AnAnswerThatNeverComesLeavesTheLoadWaitingWithoutLaterSteps) {
    // The two kinds of silence differ in who still has the completion: nobody, or the client.
    for (const Answer answer : {Answer::Never, Answer::Held}) {
        SCOPED_TRACE(answer == Answer::Never ? "completion dropped" : "completion kept");
        client = std::make_shared<RecordingRemoteConfigClient>();
        RemoteTest::ScopedDefaultClient silent(client);
        client->answer = answer;
        const auto manager = Make(Library({RemoteDefault::Of(SamplePlayer())}), true);

        manager->LoadAsync();
        // Ten frames without an answer raise nothing, so the load has no time limit of its own
        // within them.
        EXPECT_NO_THROW(Step(10));

        EXPECT_EQ(client->Operations(), Operations{"SetDefaults"});
        // The waiting load does not poll; it has no work in the queue until an answer puts it
        // there.
        EXPECT_EQ(engine.queue().pendingCount(), 0u);
        // The sanitizer build reports a leak if the waiting load outlives the
        // client that holds (or dropped) its completion.
    }
}

TEST_F(RemoteManagerTest, ALateAnswerResumesTheLoadOnceEvenAfterTheManagerIsGone) {
    client->answer = Answer::Held;
    auto manager = Make(Library({RemoteDefault::Of(SamplePlayer())}), false);
    manager->LoadAsync();
    Step(5);
    // The load goes on without its manager. The client stays alive through the fixture.
    manager.reset();

    ASSERT_EQ(client->held.size(), 1u);
    // A copy of the completion, so it can be called more than once and from another thread.
    const auto answerSetDefaults = client->held[0];
    // Joined at once, so both answers have been given before the checks below and the outcome does
    // not depend on timing.
    std::thread([&] {
        answerSetDefaults();
        answerSetDefaults();  // a second answer counts for nothing
    }).join();
    // Answering does not run the next step on the answering thread.
    EXPECT_EQ(client->Operations(), Operations{"SetDefaults"});
    // One entry and not two: the second answer was dropped before it reached the queue. Otherwise
    // Activate could be started twice.
    EXPECT_EQ(engine.queue().pendingCount(), 1u);

    Step();
    EXPECT_EQ(client->Operations(), (Operations{"SetDefaults", "Activate"}));
    // The client still holds its answers, so the completion of Activate is now the second one
    // kept.
    ASSERT_EQ(client->held.size(), 2u);
    // This last answer ends the load, and the frames after it start nothing more.
    client->held[1]();
    EXPECT_NO_THROW(Step(2));
    EXPECT_EQ(client->Operations(), (Operations{"SetDefaults", "Activate"}));
}

TEST_F(RemoteManagerTest, AClientReleasedWhileTheLoadWaitsFailsTheLoadWhenItResumes) {
    client->answer = Answer::Held;
    auto manager = Make(Library({RemoteDefault::Of(SamplePlayer())}), true);
    manager->LoadAsync();
    ASSERT_EQ(client->held.size(), 1u);
    // Copied out before the client goes, because the list it is in belongs to the client.
    const auto answerSetDefaults = client->held[0];

    // Nothing holds the client any more: not the manager, not the default instance, not the test.
    manager.reset();
    // Replaces the default instance, which would otherwise keep the old client alive.
    Platform::RemoteConfigClient::SetDefaultInstance(std::make_shared<RecordingRemoteConfigClient>());
    const std::weak_ptr<RecordingRemoteConfigClient> released = client;
    client.reset();
    // Shows that the waiting load itself does not own the client. If it did, the client and the
    // completion it holds could keep each other alive.
    ASSERT_TRUE(released.expired());

    // The answer is still accepted after the client is gone; it only queues the load, which finds
    // the client missing when a frame resumes it.
    answerSetDefaults();
    const auto error = StepUntilRaised<RemoteConfigError>();
    ASSERT_TRUE(error.has_value()) << "the load went on without its client";
    // The load ends with an error that gives the reason, and does not turn to the new default
    // instance.
    EXPECT_THAT(*error, HasSubstr("client was released"));
}

}  // namespace
