/*
 * Loads a spreadsheet tab into an immutable, shared sheet of strings. Initialize checks the ids
 * and builds the address, then gets grid text from the endpoint or from the text given at
 * construction, or loads nothing. Load parses that text and swaps in the new sheet, and each path
 * ends in Finish, which logs a failure and delivers the outcome. The client's callback uses the
 * feed itself, so the client must be destroyed before the other members.
 */
#include "framework/services/feeds/SheetFeature.h"

#include <stdexcept>
#include <utility>
#include <vector>

#include "framework/services/feeds/ConfigExtensions.h"
#include "framework/services/feeds/detail/FeedAddress.h"
#include "framework/services/feeds/detail/RunCompletion.h"
#include "platform/engine/Log.h"
#include "platform/serialization/JsonReader.h"
#include "platform/serialization/SerializationError.h"

namespace Modules::Remote {

namespace {
constexpr std::string_view kOwner = "SheetFeature";
}  // namespace

SheetFeature::SheetFeature(std::string name, std::string macrosId, std::string spreadsheetId, std::string gid,
                           LoadType loadType, std::string csvFile,
                           std::shared_ptr<const FeedsSettings> settings, Platform::MainThreadQueue& queue)
    : ConfigurationFeature(std::move(name)),
      macrosId_(std::move(macrosId)),
      spreadsheetId_(std::move(spreadsheetId)),
      gid_(std::move(gid)),
      loadType_(loadType),
      csvFile_(std::move(csvFile)),
      settings_(std::move(settings)),
      queue_(queue) {
    // The client below reads its options through this pointer, so null has to be refused first.
    if (settings_ == nullptr) {
        throw std::invalid_argument("SheetFeature: the feeds settings are needed");
    }
    client_ = std::make_unique<Platform::HttpClient>(queue_, settings_->Http());
}

void SheetFeature::Initialize(Completion completion) {
    FeedOutcome outcome;
    // The ids are checked before the load type is looked at, so Csv and None need three valid ids
    // as well. The first bad one ends the call, with url_ and the sheet left as they were.
    for (const auto& [what, id] :
         {std::pair{"macros id", &macrosId_}, std::pair{"spreadsheet id", &spreadsheetId_},
          std::pair{"tab id", &gid_}}) {
        if (!detail::IsSafeId(*id)) {
            outcome.error = std::string("the ") + what + " \"" + *id +
                            "\" is empty or holds characters other than letters, digits, '-' and '_'";
            Finish(std::move(outcome), std::move(completion), true);
            return;
        }
    }
    url_ = settings_->SheetsBase().Origin() + "/macros/s/" + macrosId_ +
           "/exec?spreadsheet=" + detail::PercentEncode(spreadsheetId_) +
           "&gid=" + detail::PercentEncode(gid_);

    switch (loadType_) {
        case LoadType::Remote:
            client_->Send(
                Platform::HttpRequest{Platform::HttpMethod::Get, url_, {}, {}},
                [this, completion = std::move(completion)](Platform::HttpResponse response) mutable {
                    FeedOutcome answer;
                    answer.status = response.status;
                    if (!response.received) {
                        answer.error = "the request failed: " + response.error;
                    } else if (response.status < 200 || response.status > 299) {
                        answer.error = "the server answered status " + std::to_string(response.status);
                    } else {
                        answer.succeeded = Load(response.body, answer.error);
                    }
                    Finish(std::move(answer), std::move(completion), false);
                });
            return;
        case LoadType::Csv:
            // The sheet is replaced before Initialize returns, though the completion still runs
            // later from the queue. The status stays 0, since no request is made.
            outcome.succeeded = Load(csvFile_, outcome.error);
            break;
        case LoadType::None:
            // Succeeds without touching the sheet, so one loaded earlier stays available.
            outcome.succeeded = true;
            break;
    }
    Finish(std::move(outcome), std::move(completion), true);
}

bool SheetFeature::Load(const std::string& text, std::string& error) {
    try {
        const auto grid = Platform::Serialization::ParseJson<std::vector<std::vector<std::string>>>(text);
        // The new sheet is complete before the pointer is assigned, so a throw keeps the old one,
        // and whoever holds the old pointer keeps a valid sheet. The grid
        // [["","A","B"],["x","1","2"]] gives (3 - 1) * (2 - 1) = 2 cells: A/x with "1" and B/x
        // with "2".
        sheet_ = std::make_shared<const StringSheet>(ConfigExtensions::ToSheet(grid));
        return true;
    } catch (const Platform::Serialization::SerializationError& failure) {
        // Two kinds of failure are told apart: text that does not parse as rows of strings, and
        // below, rows of unequal length refused by ToSheet.
        error = std::string("the grid text is not a list of rows of texts: ") + failure.what();
    } catch (const std::invalid_argument& failure) {
        error = failure.what();
    }
    return false;
}

void SheetFeature::Finish(FeedOutcome outcome, Completion completion, bool later) {
    if (!outcome.succeeded) {
        Platform::Log::Error(std::string(kOwner) + " \"" + Name() + "\": " + outcome.error);
    }
    if (!later) {
        detail::RunCompletion(kOwner, completion, outcome);
        return;
    }
    // The outcome and completion are moved into the posted function, which uses nothing of the
    // feed and so does not need it to exist when it runs.
    queue_.Post([outcome = std::move(outcome), completion = std::move(completion)]() mutable {
        detail::RunCompletion(kOwner, completion, outcome);
    });
}

}  // namespace Modules::Remote
