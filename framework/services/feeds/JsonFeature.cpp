/*
 * Sends and fetches the documents of the typed Put and Get templates as plain text. Both PutText
 * and GetText first have BuildUrl check the database name and key and store the address, then hand
 * the request to the HTTP client. A refusal found before sending is logged at once but reaches the
 * completion through the queue, so callers see their completion run after the call has returned in
 * either case.
 */
#include "framework/services/feeds/JsonFeature.h"

#include <stdexcept>
#include <utility>

#include "framework/services/feeds/detail/FeedAddress.h"
#include "framework/services/feeds/detail/RunCompletion.h"
#include "platform/engine/Log.h"

namespace Modules::Remote {

namespace {

constexpr std::string_view kOwner = "JsonFeature";

// Tells apart a request that got no response from one answered with a bad status. 204 succeeds;
// 302 and 404 fail and keep their status in the outcome.
FeedOutcome OutcomeOf(const Platform::HttpResponse& response) {
    FeedOutcome outcome;
    outcome.status = response.status;
    if (!response.received) {
        outcome.error = "the request failed: " + response.error;
    } else if (response.status < 200 || response.status > 299) {
        outcome.error = "the server answered status " + std::to_string(response.status);
    } else {
        outcome.succeeded = true;
    }
    return outcome;
}

}  // namespace

JsonFeature::JsonFeature(std::string name, std::string databaseName, std::string authId,
                         std::shared_ptr<const FeedsSettings> settings, Platform::MainThreadQueue& queue)
    : ConfigurationFeature(std::move(name)),
      databaseName_(std::move(databaseName)),
      authId_(std::move(authId)),
      settings_(std::move(settings)),
      queue_(queue) {
    // Must come before the client is made, which reads the HTTP options through this pointer.
    if (settings_ == nullptr) {
        throw std::invalid_argument("JsonFeature: the feeds settings are needed");
    }
    client_ = std::make_unique<Platform::HttpClient>(queue_, settings_->Http());
}

bool JsonFeature::BuildUrl(const std::string& key, std::string& error) {
    if (!detail::IsHostLabel(databaseName_)) {
        error = "the database name is not a host label (letters, digits and '-', at most 63)";
        return false;
    }
    if (!detail::IsSafeId(key)) {
        error = "the key \"" + key + "\" holds characters other than letters, digits, '-' and '_'";
        return false;
    }
    url_ = settings_->DatabaseBase().Origin(databaseName_) + "/" + key +
           ".json?auth=" + detail::PercentEncode(authId_);
    return true;
}

void JsonFeature::Fail(std::string error, PutCompletion completion) {
    Platform::Log::Error(std::string(kOwner) + " \"" + Name() + "\": " + error);
    // The posted function owns the completion and the error text and holds no reference to the
    // feed, so it does not depend on the feed still existing when the queue reaches it. The
    // outcome's status stays 0, as no response arrived.
    queue_.Post([completion = std::move(completion), error = std::move(error)]() mutable {
        FeedOutcome outcome;
        outcome.error = std::move(error);
        detail::RunCompletion(kOwner, completion, outcome);
    });
}

void JsonFeature::PutText(const std::string& key, std::string body, PutCompletion completion) {
    std::string error;
    if (!BuildUrl(key, error)) {
        Fail(std::move(error), std::move(completion));
        return;
    }
    Platform::HttpRequest request{Platform::HttpMethod::Put, url_, std::move(body),
                                  "text/plain; charset=utf-8"};
    // The name and key are captured as copies because the caller's key may be gone when the
    // response arrives.
    client_->Send(std::move(request), [name = Name(), key, completion = std::move(completion)](
                                          Platform::HttpResponse response) mutable {
        const FeedOutcome outcome = OutcomeOf(response);
        // The log level depends on whether a response came, not on its status: a 404 is logged as
        // an answer, while the completion still gets a failed outcome.
        if (response.received) {
            Platform::Log::Info(std::string(kOwner) + " \"" + name + "\": PUT of \"" + key + "\" answered " +
                                std::to_string(response.status));
        } else {
            Platform::Log::Error(std::string(kOwner) + " \"" + name + "\": PUT of \"" + key +
                                 "\": " + outcome.error);
        }
        detail::RunCompletion(kOwner, completion, outcome);
    });
}

void JsonFeature::GetText(const std::string& key, TextCompletion completion) {
    std::string error;
    if (!BuildUrl(key, error)) {
        Platform::Log::Error(std::string(kOwner) + " \"" + Name() + "\": " + error);
        // Posted here and not through Fail, because this completion also takes a body.
        queue_.Post([completion = std::move(completion), error = std::move(error)]() mutable {
            FeedOutcome outcome;
            outcome.error = std::move(error);
            detail::RunCompletion(kOwner, completion, outcome, std::string());
        });
        return;
    }
    client_->Send(Platform::HttpRequest{Platform::HttpMethod::Get, url_, {}, {}},
                  [completion = std::move(completion)](Platform::HttpResponse response) mutable {
                      const FeedOutcome outcome = OutcomeOf(response);
                      // The body is passed on only after a 2xx status, so the text of an error
                      // answer never reaches the JSON reader in Get.
                      detail::RunCompletion(kOwner, completion, outcome,
                                            outcome.succeeded ? response.body : std::string());
                  });
}

}  // namespace Modules::Remote
