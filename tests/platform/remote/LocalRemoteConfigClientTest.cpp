/*
 * Drives the local remote config client through defaults, fetches and activations, and checks both
 * the values it serves and the moment its completions run. Values pass through stages: published
 * values reach the client by a fetch and become readable by an activation, with the defaults
 * behind them. The calls change the client's values at once, while their completions wait in a
 * main thread queue until a step or a drain runs them. The last test covers the shared default
 * instance, which it has to put back.
 */
#include "platform/remote/LocalRemoteConfigClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/remote/RemoteConfigClient.h"
#include "support/EngineFixture.h"

namespace {

using namespace std::chrono_literals;
using Platform::LocalRemoteConfigClient;
using Platform::RemoteConfigClient;
using Platform::RemoteConfigStatus;

// The outcome of each completion, in order, as the test reads them.
struct Outcomes {
    std::vector<RemoteConfigStatus> statuses;
    std::vector<bool> activations;

    // The callback keeps a pointer to this object, so the Outcomes must stay alive and in place
    // until the queue has run it.
    RemoteConfigClient::Completion Completion() {
        return [this](RemoteConfigStatus status) { statuses.push_back(std::move(status)); };
    }
    RemoteConfigClient::ActivateCompletion ActivateCompletion() {
        // An activation adds to both lists, the other operations to `statuses` alone, so the same
        // index in the two lists need not mean the same operation.
        return [this](RemoteConfigStatus status, bool activated) {
            statuses.push_back(std::move(status));
            activations.push_back(activated);
        };
    }
};

class LocalRemoteConfigClientTest : public Support::EngineTest {
protected:
    LocalRemoteConfigClient client;
    Outcomes outcomes;
};

TEST_F(LocalRemoteConfigClientTest, OperationsCompleteFromTheMainThreadQueueNeverInsideTheCall) {
    client.SetDefaults({{"player_remote_key", "{}"}}, outcomes.Completion());
    client.Fetch(0ms, outcomes.Completion());
    client.Activate(outcomes.ActivateCompletion());
    EXPECT_TRUE(outcomes.statuses.empty());
    // One queued completion for each of the three calls; the single step below runs them all.
    EXPECT_EQ(engine.queue().pendingCount(), 3u);

    Step();
    ASSERT_EQ(outcomes.statuses.size(), 3u);
    for (const auto& status : outcomes.statuses) {
        EXPECT_TRUE(status.succeeded);
    }
}

TEST_F(LocalRemoteConfigClientTest, FetchedValuesTakeThePlaceOfTheDefaultsOnlyOnceActivated) {
    client.SetDefaults({{"a", "default a"}, {"b", "default b"}}, outcomes.Completion());
    client.PublishServerValues({{"a", "served a"}});
    client.Fetch(0ms, outcomes.Completion());
    // The fetch has brought "served a", but until an activation the default is still what a reader
    // gets.
    EXPECT_EQ(client.Value("a"), "default a");

    client.Activate(outcomes.ActivateCompletion());
    client.Activate(outcomes.ActivateCompletion());
    Step();
    EXPECT_EQ(client.Value("a"), "served a");
    // Activation lays the fetched values over the defaults key by key: "b" was not served and
    // keeps its default, while "c" is in neither set and gives no value.
    EXPECT_EQ(client.Value("b"), "default b");
    EXPECT_EQ(client.Value("c"), std::nullopt);
    EXPECT_EQ(outcomes.activations, (std::vector<bool>{true, false}));  // nothing new the second time
}

TEST_F(LocalRemoteConfigClientTest, AFetchWithinTheCacheExpiryKeepsTheValuesAtHand) {
    client.PublishServerValues({{"a", "first"}});
    client.Fetch(1h, outcomes.Completion());
    client.PublishServerValues({{"a", "second"}});
    // The first fetch has nothing cached and takes "first". This one comes well within its hour,
    // so "second" stays unread until the fetch below with an expiry of zero.
    client.Fetch(1h, outcomes.Completion());
    client.Activate(outcomes.ActivateCompletion());
    // Read without a step: activation takes effect inside the call, and only its completion waits
    // for the queue.
    EXPECT_EQ(client.Value("a"), "first");

    client.Fetch(0ms, outcomes.Completion());
    client.Activate(outcomes.ActivateCompletion());
    EXPECT_EQ(client.Value("a"), "second");
}

TEST_F(LocalRemoteConfigClientTest, AFailingFetchReportsItsReasonAndBringsNothing) {
    client.PublishServerValues({{"a", "served"}});
    client.SetFetchFailure("the service cannot be reached");
    client.Fetch(0ms, outcomes.Completion());
    client.Activate(outcomes.ActivateCompletion());
    Step();

    // Completions run in call order, so the fetch's failure is at index 0 and the activation,
    // which found nothing to take over, at index 1.
    ASSERT_EQ(outcomes.statuses.size(), 2u);
    EXPECT_FALSE(outcomes.statuses[0].succeeded);
    EXPECT_EQ(outcomes.statuses[0].error, "the service cannot be reached");
    EXPECT_EQ(outcomes.activations, (std::vector<bool>{false}));
    EXPECT_EQ(client.Value("a"), std::nullopt);

    // Clearing the reason lets later fetches succeed again; until then the failure stays set.
    client.SetFetchFailure(std::nullopt);
    client.Fetch(0ms, outcomes.Completion());
    Step();
    EXPECT_TRUE(outcomes.statuses.back().succeeded);
}

TEST_F(LocalRemoteConfigClientTest, AClientGivenAQueueCompletesThere) {
    // Declared before the client that posts to it, so it is destroyed after it. The fixture's step
    // does not run this queue; only its own drain does.
    Platform::MainThreadQueue queue;
    LocalRemoteConfigClient onQueue(queue);
    onQueue.SetDefaults({}, outcomes.Completion());
    Step();
    EXPECT_TRUE(outcomes.statuses.empty());

    queue.Drain();
    EXPECT_EQ(outcomes.statuses.size(), 1u);
}

TEST(RemoteConfigDefaultInstanceTest, IsOneClientUntilReplacedAndComesBackWhenReset) {
    const auto builtIn = RemoteConfigClient::DefaultInstance();
    ASSERT_NE(builtIn, nullptr);
    EXPECT_EQ(RemoteConfigClient::DefaultInstance(), builtIn);
    EXPECT_NE(dynamic_cast<LocalRemoteConfigClient*>(builtIn.get()), nullptr);

    Platform::MainThreadQueue queue;
    const auto replacement = std::make_shared<LocalRemoteConfigClient>(queue);
    // Replacing the instance hands back the one it displaced, which is what a caller needs to
    // restore it later.
    EXPECT_EQ(RemoteConfigClient::SetDefaultInstance(replacement), builtIn);
    EXPECT_EQ(RemoteConfigClient::DefaultInstance(), replacement);

    // The instance is shared by the whole process, so without this the tests run afterwards would
    // get the replacement, whose queue ends with this test.
    RemoteConfigClient::SetDefaultInstance(builtIn);
    EXPECT_EQ(RemoteConfigClient::DefaultInstance(), builtIn);
}

}  // namespace
