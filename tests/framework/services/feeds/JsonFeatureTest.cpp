// The JSON document feed against a real server on the loopback address: reads,
// writes, error statuses, time-outs, size limits, refused keys and TLS.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <tuple>
#include <vector>

#include "framework/services/feeds/JsonFeature.h"
#include "framework/services/feeds/LocalServer.h"
#include "platform/serialization/Field.h"
#include "support/LogCapture.h"
#include "support/SourceDirectory.h"

namespace {

using Modules::Remote::EndpointBase;
using Modules::Remote::FeedOutcome;
using Modules::Remote::FeedResult;
using Modules::Remote::FeedsSettings;
using Modules::Remote::JsonFeature;
using Platform::Serialization::Field;
using testing::HasSubstr;
using testing::IsEmpty;

// The document the feed reads and writes here. A key missing from an expected answer leaves its
// trace in these members, so tests compare both of them by value.
struct Score {
    std::string player;
    int points = 0;
    // Pairs each JSON key with its member. The order counts: the PUT test compares the whole body
    // text, with player written before points.
    static constexpr auto Fields() {
        return std::tuple{Field{"player", &Score::player}, Field{"points", &Score::points}};
    }
};

// Holds an ampersand, an equals sign and a space on purpose. Put into a query unescaped, it would
// arrive as auth=s3cret plus a second parameter named token, which the first test would notice.
constexpr const char* kCredential = "s3cret&token=1 2";

// What the server saw of one request.
struct Seen {
    std::string method;
    std::string host;
    std::string path;
    std::string auth;
    // Counts all query parameters of the request, so a credential split at its ampersand shows up
    // as 2 instead of 1.
    std::size_t queryParameters = 0;
    std::string body;
    std::string contentType;
};

// Requests are answered on the server's threads, while completions arrive through the queue that
// the test thread drains. State touched by both sides is therefore either guarded by the mutex or
// atomic.
class JsonFeatureTest : public testing::Test {
protected:
    // Runs inside a route handler on a server thread, hence the lock shared with SeenRequests.
    void Record(const httplib::Request& request) {
        std::lock_guard lock(mutex_);
        // The values fill Seen by position, and most of them are strings, so a swapped pair would
        // still compile. Keep this order in step with the struct.
        seen_.push_back({request.method, request.get_header_value("Host"), request.path,
                         request.get_param_value("auth"), request.params.size(), request.body,
                         request.get_header_value("Content-Type")});
    }
    // Gives back a copy made under the lock, so a test can inspect it while handlers may still be
    // recording.
    std::vector<Seen> SeenRequests() {
        std::lock_guard lock(mutex_);
        return seen_;
    }

    // Call it after server.Start(): the port is part of the address and is 0 until the server has
    // bound. The database name, the options and the scheme are the parts a test may vary.
    std::unique_ptr<JsonFeature> Feed(std::string database = "db", Platform::HttpOptions options = {},
                                      std::string scheme = "http") {
        // The first endpoint is the one the document feed is expected to ask. The second is the
        // spreadsheet address, which the settings also take.
        auto settings = std::make_shared<FeedsSettings>(
            EndpointBase::Parse(scheme + "://localhost:" + std::to_string(server.Port())),
            EndpointBase::Parse("https://sheets.example.com"), options);
        return std::make_unique<JsonFeature>("scores", std::move(database), kCredential, settings, queue);
    }

    // Turns the asynchronous read into a blocking call: it starts the request, drains the queue
    // until the completion has run, and gives back what it received.
    template <class T>
    FeedResult<T> Get(JsonFeature& feed, const std::string& key) {
        // Empty until the completion runs, which is how the wait below tells an answer from none,
        // even when the answer is a failure.
        std::optional<FeedResult<T>> result;
        feed.Get<T>(key, [&](FeedResult<T> got) { result = std::move(got); });
        EXPECT_TRUE(Testing::DrainUntil(queue, [&] { return result.has_value(); })) << "no completion";
        // After a time-out the test is already marked as failed; a default result lets it go on to
        // its other checks instead of reading an empty optional.
        return result.value_or(FeedResult<T>{});
    }

    // The same wait for a write. A write has only an outcome and no value to return.
    FeedOutcome Put(JsonFeature& feed, const std::string& key, const Score& score) {
        std::optional<FeedOutcome> outcome;
        feed.Put(key, score, [&](const FeedOutcome& got) { outcome = got; });
        EXPECT_TRUE(Testing::DrainUntil(queue, [&] { return outcome.has_value(); })) << "no completion";
        return outcome.value_or(FeedOutcome{});
    }

    // Lets go of handlers that hold a request open; set before the server stops.
    void TearDown() override { released = true; }

    // Read by the server's handlers, so declared before the server, which stops first.
    std::mutex mutex_;
    // Guarded by mutex_; handlers append and the test thread copies.
    std::vector<Seen> seen_;
    // Atomic because a handler polls it in a loop while the test thread sets it.
    std::atomic<bool> released{false};
    // Set by a handler once a request has arrived, so that a test can act while that request is in
    // flight.
    std::atomic<bool> reached{false};
    Testing::LogCapture log;
    // Feeds made in a test body are locals there, so they are destroyed before this queue that
    // they refer to.
    Platform::MainThreadQueue queue;
    Testing::LocalServer server;
};

TEST_F(JsonFeatureTest, GetReadsTheDocumentOfTheKeyFromTheDatabasesHost) {
    // The pattern matches every path. A wrong address is then recorded and compared below, instead
    // of ending as a plain 404.
    server.Routes().Get(R"(/.*)", [this](const httplib::Request& request, httplib::Response& response) {
        Record(request);
        response.set_content(R"({"player": "Ann", "points": 42})", "application/json");
    });
    server.Start();
    auto feed = Feed();
    // The key has an underscore, a digit and a dash, so the permitted characters besides letters
    // are covered too.
    const auto result = Get<Score>(*feed, "top_score-1");

    ASSERT_TRUE(result.outcome.succeeded) << result.outcome.error;
    EXPECT_EQ(result.outcome.status, 200);
    // An assertion rather than an expectation, because the next lines dereference the value.
    ASSERT_TRUE(result.value.has_value());
    EXPECT_EQ(result.value->player, "Ann");
    EXPECT_EQ(result.value->points, 42);
    const auto seen = SeenRequests();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "GET");
    // The database name becomes the leading label of the endpoint's host: "db" and "localhost"
    // give "db.localhost", with the port kept.
    EXPECT_EQ(seen[0].host, "db.localhost:" + std::to_string(server.Port()));
    // The path is the key with ".json" added by the feed; callers pass the key alone.
    EXPECT_EQ(seen[0].path, "/top_score-1.json");
    // The credential arrives whole, as the one query parameter, however it is spelled.
    EXPECT_EQ(seen[0].auth, kCredential);
    // Would be 2 if the ampersand in the credential had been sent unescaped.
    EXPECT_EQ(seen[0].queryParameters, 1u);
}

TEST_F(JsonFeatureTest, PutSendsTheDocumentAsIndentedJsonAndReportsItsOutcome) {
    server.Routes().Put(R"(/.*)", [this](const httplib::Request& request, httplib::Response& response) {
        Record(request);
        // The answer is valid JSON but no Score. The write still has to succeed, so its outcome
        // must not depend on reading the document back.
        response.set_content("null", "application/json");
    });
    server.Start();
    auto feed = Feed();
    const FeedOutcome outcome = Put(*feed, "scores", Score{"Bo", 7});

    EXPECT_TRUE(outcome.succeeded) << outcome.error;
    EXPECT_EQ(outcome.status, 200);
    const auto seen = SeenRequests();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "PUT");
    EXPECT_EQ(seen[0].path, "/scores.json");
    // The exact text: two spaces of indentation, a newline between members and none at the end.
    EXPECT_EQ(seen[0].body, "{\n  \"player\": \"Bo\",\n  \"points\": 7\n}");
    // The body is JSON, yet the feed sends it as plain text in UTF-8; the test pins that header as
    // it is.
    EXPECT_EQ(seen[0].contentType, "text/plain; charset=utf-8");
    // The log line names the method, the key and the status, and leaves out the address, as a
    // later test demands.
    EXPECT_TRUE(log.AnyContains("PUT of \"scores\" answered 200"));
}

// Statuses outside 2xx fail the operation with the status; a body that would
// read as the document is not taken for it.
class JsonFeatureErrorStatus : public JsonFeatureTest, public testing::WithParamInterface<int> {};

TEST_P(JsonFeatureErrorStatus, FailsGetAndPutWithTheStatusAndNeverReadsTheBody) {
    const int status = GetParam();
    // One handler serves both methods. It captures the status by value, so it does not depend on a
    // local of the test while it runs on a server thread.
    const auto answer = [status](const httplib::Request&, httplib::Response& response) {
        response.status = status;
        response.set_content(R"({"player": "error page", "points": 1})", "application/json");
    };
    server.Routes().Get(R"(/.*)", answer);
    server.Routes().Put(R"(/.*)", answer);
    server.Start();
    auto feed = Feed();

    const auto got = Get<Score>(*feed, "scores");
    EXPECT_FALSE(got.outcome.succeeded);
    EXPECT_EQ(got.outcome.status, status);
    EXPECT_THAT(got.outcome.error, HasSubstr(std::to_string(status)));
    // The body sent is a readable Score with points 1, so a value here would mean that the status
    // was ignored.
    EXPECT_FALSE(got.value.has_value());

    const FeedOutcome put = Put(*feed, "scores", Score{});
    EXPECT_FALSE(put.succeeded);
    EXPECT_EQ(put.status, status);
}

// A missing document, a server failure and a redirect: the 301 has to count as a failure just like
// the other two.
INSTANTIATE_TEST_SUITE_P(JsonFeature, JsonFeatureErrorStatus, testing::Values(404, 500, 301));

TEST_F(JsonFeatureTest, ABodyThatIsNotTheDocumentFailsWithTheReadersError) {
    server.Routes().Get(R"(/.*)", [](const httplib::Request&, httplib::Response& response) {
        // A text stands where Score needs a number. The transfer itself succeeds with 200, so the
        // failure can only come from reading the body.
        response.set_content(R"({"points": "many"})", "application/json");
    });
    server.Start();
    auto feed = Feed();
    const auto got = Get<Score>(*feed, "scores");
    EXPECT_FALSE(got.outcome.succeeded);
    // The error has to name the offending field, so that a caller can find it in the document.
    EXPECT_THAT(got.outcome.error, HasSubstr("points"));
    EXPECT_FALSE(got.value.has_value());
}

TEST_F(JsonFeatureTest, ASlowServerEndsTheRequestAtTheTimeOut) {
    server.Routes().Get(R"(/.*)", [this](const httplib::Request&, httplib::Response& response) {
        // Longer than the client waits; let go early when the test ends.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        // The cap of 3 s is ten times the client's 300 ms, so the client gives up first. Polling
        // every 10 ms lets the handler notice the release quickly.
        while (!released && std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        response.set_content("{}", "application/json");
    });
    server.Start();
    // The same 300 must reappear in the error text below.
    auto feed = Feed("db", Platform::HttpOptions{.timeout = std::chrono::milliseconds(300)});
    const auto got = Get<Score>(*feed, "scores");
    // The server's destructor joins its thread. Without the release it could have to wait out the
    // rest of the handler's 3 s.
    released = true;
    EXPECT_FALSE(got.outcome.succeeded);
    EXPECT_THAT(got.outcome.error, HasSubstr("no response within 300 ms"));
}

TEST_F(JsonFeatureTest, ABodyOverTheSizeLimitFailsTheRequest) {
    server.Routes().Get(R"(/.*)", [](const httplib::Request&, httplib::Response& response) {
        // The body is 4096 characters plus two brackets and two quotes, 4100 bytes, well over the
        // limit of 1024.
        response.set_content("[\"" + std::string(4096, 'x') + "\"]", "application/json");
    });
    server.Start();
    auto feed = Feed("db", Platform::HttpOptions{.maxResponseBytes = 1024});
    // The body is a valid list of one text and is asked for as such, so only its size can make the
    // read fail.
    const auto got = Get<std::vector<std::string>>(*feed, "big");
    EXPECT_FALSE(got.outcome.succeeded);
    EXPECT_THAT(got.outcome.error, HasSubstr("larger than 1024 bytes"));
}

// Keys are refused rather than inserted into the address unescaped: nothing a
// caller passes can change the path or the query.
TEST_F(JsonFeatureTest, AKeyWithAnythingButLettersDigitsDashAndUnderscoreIsRefused) {
    // Both routes record what reaches them, so the empty list at the end shows that no refused key
    // led to a request.
    server.Routes().Get(R"(/.*)", [this](const httplib::Request& request, httplib::Response& response) {
        Record(request);
        response.set_content("{}", "application/json");
    });
    server.Routes().Put(R"(/.*)",
                        [this](const httplib::Request& request, httplib::Response&) { Record(request); });
    server.Start();
    auto feed = Feed();
    // Each key would change the address if inserted raw: "a?auth=x" would add a second auth
    // parameter, "a/b" another path segment, "a%2Fb" an escaped slash. The empty key and one with
    // bytes outside ASCII are refused as well, and so is "a.json", since a dot is not permitted.
    for (const std::string key :
         {"", "a/b", "../admin", "a?auth=x", "a#b", "a b", "a.json", "a%2Fb", "caf\xC3\xA9"}) {
        const auto got = Get<Score>(*feed, key);
        EXPECT_FALSE(got.outcome.succeeded) << key;
        EXPECT_THAT(got.outcome.error, HasSubstr("characters other than letters, digits")) << key;
        EXPECT_FALSE(Put(*feed, key, Score{}).succeeded) << key;
    }
    EXPECT_THAT(SeenRequests(), IsEmpty());
}

TEST_F(JsonFeatureTest, ADatabaseNameThatIsNotOneHostLabelIsRefused) {
    server.Routes().Get(R"(/.*)",
                        [this](const httplib::Request& request, httplib::Response&) { Record(request); });
    server.Start();
    // A host label has 1 to 63 characters and neither starts nor ends with a dash, so 64 letters
    // are one too many. "db.evil" would add a label to the host and "db:80" a port.
    for (const std::string& name :
         std::vector<std::string>{"", "db.evil", "-db", "db-", "db:80", "d/b", std::string(64, 'a')}) {
        // Making the feed with a bad name raises nothing; the refusal comes as the outcome of the
        // first operation.
        auto feed = Feed(name);
        const auto got = Get<Score>(*feed, "scores");
        EXPECT_FALSE(got.outcome.succeeded) << name;
        EXPECT_THAT(got.outcome.error, HasSubstr("not a host label")) << name;
    }
    EXPECT_THAT(SeenRequests(), IsEmpty());
}

TEST_F(JsonFeatureTest, AServerWithASelfSignedCertificateIsRefused) {
    const auto fixtures = Testing::SourceDirectory() / "tests/framework/services/feeds/fixtures";
    // A second server with TLS, local to this test. The fixture's plain server is never started
    // here, so its Stop finds no thread to join.
    Testing::LocalServer secure((fixtures / "localhost-cert.pem").string(),
                                (fixtures / "localhost-key.pem").string());
    // Counts the requests that got as far as a handler.
    std::atomic<int> answered{0};
    secure.Routes().Get(R"(/.*)", [&answered](const httplib::Request&, httplib::Response& response) {
        ++answered;
        response.set_content(R"({"player": "Mallory"})", "application/json");
    });
    secure.Start();
    // Built by hand because Feed() would use the port of the plain server.
    auto settings = std::make_shared<FeedsSettings>(
        EndpointBase::Parse("https://localhost:" + std::to_string(secure.Port())),
        EndpointBase::Parse("https://sheets.example.com"));
    JsonFeature feed("scores", "db", kCredential, settings, queue);
    const auto got = Get<Score>(feed, "scores");
    EXPECT_FALSE(got.outcome.succeeded);
    EXPECT_FALSE(got.value.has_value());
    // Checking the reason keeps another connection failure, such as a refused port, from passing
    // as a refused certificate.
    EXPECT_THAT(got.outcome.error, HasSubstr("self-signed certificate"));
    // Zero means the client broke off before its request was handled, so the credential in the
    // query was not delivered to the route.
    EXPECT_EQ(answered, 0);
}

TEST_F(JsonFeatureTest, NeitherTheCredentialNorTheAddressIsLogged) {
    server.Routes().Get(R"(/.*)",
                        [](const httplib::Request&, httplib::Response& response) { response.status = 500; });
    server.Routes().Put(R"(/.*)", [](const httplib::Request&, httplib::Response&) {});
    server.Start();
    auto feed = Feed();
    // Three different ways through the feed: an error status, a successful write and a key that is
    // refused. Their results do not matter here, only what they log.
    Get<Score>(*feed, "scores");
    Put(*feed, "scores", Score{});
    Get<Score>(*feed, "bad/key");
    // Without any message the three checks below would pass without proving anything.
    ASSERT_FALSE(log.Messages().empty());
    // The credential's first letters are the same escaped or raw, so this finds it in either
    // spelling.
    EXPECT_FALSE(log.AnyContains("s3cret"));
    EXPECT_FALSE(log.AnyContains("auth="));
    EXPECT_FALSE(log.AnyContains("db.localhost"));
}

TEST_F(JsonFeatureTest, AnErrorThrownByACompletionIsLoggedAndStaysInTheQueue) {
    server.Routes().Get(R"(/.*)", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("{}", "application/json");
    });
    server.Start();
    auto feed = Feed();
    bool ran = false;
    // Calls the feed directly, since the completion of the Get helper does not throw. The flag is
    // set before the throw so that the wait below can end.
    feed->Get<Score>("scores", [&ran](FeedResult<Score>) {
        ran = true;
        throw std::runtime_error("the caller's own failure");
    });
    // The exception must not leave Drain, or one failing caller would disturb whoever drains the
    // queue.
    EXPECT_NO_THROW(Testing::DrainUntil(queue, [&ran] { return ran; }));
    EXPECT_TRUE(log.AnyContains("a completion failed: the caller's own failure"));
}

TEST_F(JsonFeatureTest, AFeedGoneBeforeItsAnswerRunsNoCompletion) {
    server.Routes().Get(R"(/.*)", [this](const httplib::Request&, httplib::Response& response) {
        // Tells the test that the request is now held open on the server.
        reached = true;
        // The cap of 5 s stays below the ten seconds that DrainUntil waits.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!released && std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        response.set_content("{}", "application/json");
    });
    server.Start();
    bool ran = false;
    {
        // The feed lives in an inner scope so that it is destroyed while the server still holds
        // its request; the flag stays outside because it is read afterwards.
        auto feed = Feed();
        feed->Get<Score>("scores", [&ran](FeedResult<Score>) { ran = true; });
        // Waiting for the handler makes sure that a real request is interrupted and not one still
        // to be sent.
        ASSERT_TRUE(Testing::DrainUntil(queue, [this] { return reached.load(); }));
    }  // stops the request in flight
    released = true;
    // Runs whatever the feed may have left in the queue; a completion posted there would set the
    // flag now.
    queue.Drain();
    EXPECT_FALSE(ran);
}

}  // namespace
