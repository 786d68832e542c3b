// The HTTP client's refusals, which happen before any connection is made.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "platform/net/HttpClient.h"

namespace {

using Platform::HttpClient;
using Platform::HttpResponse;
using testing::HasSubstr;

// Sends one GET and waits for its callback on the calling thread. If no answer comes within ten
// seconds it returns a default-constructed response instead of hanging the test.
HttpResponse SendAndWait(const std::string& url) {
    Platform::MainThreadQueue queue;
    HttpClient client(queue);
    std::optional<HttpResponse> response;
    client.Send({Platform::HttpMethod::Get, url, {}, {}},
                [&](HttpResponse got) { response = std::move(got); });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!response && std::chrono::steady_clock::now() < deadline) {
        // The client was given this queue, so the waiting thread must keep draining it; the short
        // sleep keeps the loop from spinning.
        queue.Drain();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return response.value_or(HttpResponse{});
}

TEST(HttpClient, RefusesAddressesItMustNotReachWithoutRepeatingThem) {
    const std::pair<const char*, const char*> cases[] = {
        {"http://example.com/doc.json?auth=hidden", "plain http is accepted only for a loopback host"},
        {"http://localhost.example.com/?auth=hidden", "plain http is accepted only for a loopback host"},
        {"http://127.0.0.2/?auth=hidden", "plain http is accepted only for a loopback host"},
        {"file:///etc/passwd?auth=hidden", "not an absolute http(s) address"},
        {"ftp://example.com/?auth=hidden", "only http and https"},
        {"not an address auth=hidden", "not an absolute http(s) address"},
    };
    for (const auto& [url, fragment] : cases) {
        const HttpResponse response = SendAndWait(url);
        EXPECT_FALSE(response.received) << url;
        EXPECT_THAT(response.error, HasSubstr(fragment)) << url;
        EXPECT_THAT(response.error, testing::Not(HasSubstr("hidden"))) << url;
    }
}

TEST(HttpClient, KnowsTheLoopbackHostsPlainHttpMayReach) {
    for (const char* host : {"localhost", "db.localhost", "a.b.localhost", "127.0.0.1"}) {
        EXPECT_TRUE(HttpClient::IsLoopbackHost(host)) << host;
    }
    // Near misses: a name under localhost needs a non-empty label and a dot before it, so
    // ".localhost" and "notlocalhost" fail where "db.localhost" passes.
    for (const char* host : {".localhost", "localhost.com", "notlocalhost", "127.0.0.2", "example.com", ""}) {
        EXPECT_FALSE(HttpClient::IsLoopbackHost(host)) << host;
    }
}

}  // namespace
