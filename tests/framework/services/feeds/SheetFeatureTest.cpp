// The spreadsheet feed: from the web-app endpoint, from a grid file, or not at all.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "framework/services/feeds/LocalServer.h"
#include "framework/services/feeds/SheetFeature.h"
#include "support/LogCapture.h"

namespace {

using Modules::Remote::EndpointBase;
using Modules::Remote::FeedOutcome;
using Modules::Remote::FeedsSettings;
using Modules::Remote::LoadType;
using Modules::Remote::SheetFeature;
using testing::HasSubstr;

// The first row holds the column heads and the first column the row heads, with an unused corner.
// Column B and row y therefore meet at "4".
constexpr const char* kGridText = R"([["", "A", "B"], ["x", "1", "2"], ["y", "3", "4"]])";

// The handler reads the answer to give and writes the query it got on a server thread; Serve and
// Query are the test thread's way to the same state, under one lock.
class SheetFeatureTest : public testing::Test {
protected:
    // Usable from the test body on, because SetUp has started the server and its port is known.
    // The defaults suit a remote load of tab 0.
    std::unique_ptr<SheetFeature> Feed(LoadType loadType, std::string csvFile = {}, std::string gid = "0") {
        // Here the second endpoint, the spreadsheet one, points at the local server; the first
        // belongs to the document feed.
        auto settings = std::make_shared<FeedsSettings>(
            EndpointBase::Parse("https://realtime-db.example.com"),
            EndpointBase::Parse("http://127.0.0.1:" + std::to_string(server.Port())));
        return std::make_unique<SheetFeature>("balance", "M-1", "S_2", std::move(gid), loadType,
                                              std::move(csvFile), settings, queue);
    }

    // Can be called again on the same feed, which is how the reload tests load twice.
    FeedOutcome Initialize(SheetFeature& feed) {
        std::optional<FeedOutcome> outcome;
        feed.Initialize([&](const FeedOutcome& got) { outcome = got; });
        // Holds for every load type used here, even when no request is needed and the outcome
        // could be known at once: completions come only from draining the queue.
        EXPECT_FALSE(outcome.has_value()) << "the completion ran inside Initialize";
        EXPECT_TRUE(Testing::DrainUntil(queue, [&] { return outcome.has_value(); })) << "no completion";
        return outcome.value_or(FeedOutcome{});
    }

    // Sets the answer for later requests. Call it between two loads to make the second one differ.
    void Serve(int status, std::string body) {
        std::lock_guard lock(mutex_);
        status_ = status;
        body_ = std::move(body);
    }

    void SetUp() override {
        // Only this exact path is routed, so an address built wrongly gets a 404 and the load
        // fails.
        server.Routes().Get(
            "/macros/s/M-1/exec", [this](const httplib::Request& request, httplib::Response& response) {
                std::lock_guard lock(mutex_);
                // The parameters arrive decoded and are joined as in "S_2|0". Even a request
                // without them would leave "|", so an empty query means that the server was not
                // asked.
                query_ = request.get_param_value("spreadsheet") + "|" + request.get_param_value("gid");
                response.status = status_;
                response.set_content(body_, "application/json");
            });
        server.Start();
    }

    std::string Query() {
        std::lock_guard lock(mutex_);
        return query_;
    }

    // Read by the server's handler, so declared before the server, which stops first.
    std::mutex mutex_;
    int status_ = 200;
    // Together with status 200 this makes the first load succeed without a call to Serve.
    std::string body_ = kGridText;
    std::string query_;
    Testing::LogCapture log;
    Platform::MainThreadQueue queue;
    Testing::LocalServer server;
};

TEST_F(SheetFeatureTest, ARemoteLoadReadsTheTabIntoTheSheet) {
    auto feed = Feed(LoadType::Remote);
    const FeedOutcome outcome = Initialize(*feed);
    ASSERT_TRUE(outcome.succeeded) << outcome.error;
    ASSERT_NE(feed->GetSheet(), nullptr);
    // The column head comes first and the row head second.
    EXPECT_EQ((*feed->GetSheet())("B", "y"), "4");
    EXPECT_EQ(Query(), "S_2|0");
    EXPECT_EQ(feed->LastUrl(), "http://127.0.0.1:" + std::to_string(server.Port()) +
                                   "/macros/s/M-1/exec?spreadsheet=S_2&gid=0");
}

// A failed reload keeps the sheet of the last good one.
struct FailedReload {
    // Also used as the suffix of the test's name, so it has to be unique and made of letters,
    // digits or underscores.
    const char* name;
    int status;
    std::string body;
    const char* error;
};
// Makes the test framework print the name instead of the raw bytes of the struct.
void PrintTo(const FailedReload& value, std::ostream* out) {
    *out << value.name;
}

class SheetFeatureReload : public SheetFeatureTest, public testing::WithParamInterface<FailedReload> {};

TEST_P(SheetFeatureReload, FailsAndKeepsTheEarlierSheet) {
    auto feed = Feed(LoadType::Remote);
    ASSERT_TRUE(Initialize(*feed).succeeded);
    // Taken before the reload so that the last check can compare pointers: the very same sheet
    // must remain, not an equal one.
    const auto earlier = feed->GetSheet();

    Serve(GetParam().status, GetParam().body);
    const FeedOutcome outcome = Initialize(*feed);
    EXPECT_FALSE(outcome.succeeded);
    EXPECT_THAT(outcome.error, HasSubstr(GetParam().error));
    EXPECT_EQ(feed->GetSheet(), earlier);
}

// The two error statuses come with well-formed grids, so only the status can fail them. "NotTexts"
// has a number where a text belongs. "Ragged" has three cells in row 0 and two in row 1, and the
// error counts rows from 0.
INSTANTIATE_TEST_SUITE_P(
    SheetFeature, SheetFeatureReload,
    testing::Values(FailedReload{"NotFound", 404, R"([["", "A"], ["x", "error"]])", "status 404"},
                    FailedReload{"ServerError", 500, R"([["", "A"], ["x", "error"]])", "status 500"},
                    FailedReload{"NotJson", 200, "<html>", "not a list of rows"},
                    FailedReload{"NotTexts", 200, R"([["", 1]])", "not a list of rows"},
                    FailedReload{"Ragged", 200, R"([["", "A", "B"], ["x", "1"]])", "row 1"}),
    [](const testing::TestParamInfo<FailedReload>& example) { return example.param.name; });

TEST_F(SheetFeatureTest, AGridFileIsReadInTheSameForm) {
    // The grid argument is the content of the file, not its path, and it is the same JSON as the
    // endpoint sends, although the load type is called Csv.
    auto feed = Feed(LoadType::Csv, kGridText);
    ASSERT_TRUE(Initialize(*feed).succeeded);
    EXPECT_EQ((*feed->GetSheet())("A", "x"), "1");
    EXPECT_TRUE(Query().empty()) << "a grid file load asked the server";
}

TEST_F(SheetFeatureTest, AnEmptyGridFileGivesASheetWithoutCells) {
    // A list of no rows is a valid grid: the result is a sheet with zero cells, not a missing
    // sheet.
    auto feed = Feed(LoadType::Csv, "[]");
    ASSERT_TRUE(Initialize(*feed).succeeded);
    EXPECT_EQ(feed->GetSheet()->CellsCount(), 0u);
}

TEST_F(SheetFeatureTest, WithLoadTypeNoneTheAddressIsBuiltAndNoSheetIsLoaded) {
    auto feed = Feed(LoadType::None);
    EXPECT_TRUE(Initialize(*feed).succeeded);
    // No sheet at all, unlike the empty grid above, although the outcome is a success. Callers
    // have to check for null.
    EXPECT_EQ(feed->GetSheet(), nullptr);
    EXPECT_THAT(feed->LastUrl(), HasSubstr("/macros/s/M-1/exec?spreadsheet=S_2&gid=0"));
    EXPECT_TRUE(Query().empty());
}

TEST_F(SheetFeatureTest, AnIdWithOtherCharactersIsRefused) {
    // Inserted raw, this tab id would add a second spreadsheet parameter to the query. It is
    // refused before any request, and the error says which id was wrong.
    auto feed = Feed(LoadType::Remote, {}, "0&spreadsheet=other");
    const FeedOutcome outcome = Initialize(*feed);
    EXPECT_FALSE(outcome.succeeded);
    EXPECT_THAT(outcome.error, HasSubstr("tab id"));
    EXPECT_TRUE(Query().empty());
    EXPECT_EQ(feed->GetSheet(), nullptr);
}

}  // namespace
