#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/services/feeds/ConfigurationFeature.h"
#include "framework/services/feeds/FeedOutcome.h"
#include "framework/services/feeds/FeedsSettings.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/net/HttpClient.h"
#include "platform/serialization/GeneralJsonWriter.h"
#include "platform/serialization/JsonReader.h"
#include "platform/serialization/SerializationError.h"

namespace Modules::Remote {

// JSON documents stored by key in a hosted realtime database: PUT and GET of
// one document at "<base scheme>://<database>.<base domain>[:port]/<key>.json
// ?auth=<credential>". Keys hold only letters, digits, '-' and '_' (anything
// else is refused, so no path or query can be slipped in); the database name
// must be one host label; the credential is percent-encoded, and neither it
// nor the address is ever logged or written anywhere. Completions run on the
// main thread, from the queue; an error a completion throws is logged there.
// Requests still in flight when the feed goes are stopped, and their
// completions do not run. Main thread only.
class JsonFeature : public ConfigurationFeature {
public:
    using PutCompletion = std::function<void(const FeedOutcome& outcome)>;
    template <class T>
    using GetCompletion = std::function<void(FeedResult<T> result)>;

    // `authId` is the credential the database expects; it is entered where the
    // feed is made, never kept in a data file. `settings` must not be null.
    JsonFeature(std::string name, std::string databaseName, std::string authId,
                std::shared_ptr<const FeedsSettings> settings, Platform::MainThreadQueue& queue);

    // Does nothing.
    void Initialize() override {}

    // Uploads `data`, written as indented JSON, as the document `key`, and
    // logs the answer's status. `completion` (optional) learns the outcome: a
    // status outside 2xx, a refused key, a failed request or a value that
    // cannot be written is a failure.
    template <class T>
    void Put(const std::string& key, const T& data, PutCompletion completion = {});

    // Reads the document `key` as a T. A status outside 2xx fails with that
    // status and the body is not read; a body that is not a T fails with the
    // reader's error.
    template <class T>
    void Get(const std::string& key, GetCompletion<T> completion);

    // The address of the last operation, kept in memory only (empty before the first).
    const std::string& LastUrl() const { return url_; }

private:
    using TextCompletion = std::function<void(const FeedOutcome& outcome, const std::string& body)>;

    void PutText(const std::string& key, std::string body, PutCompletion completion);
    void GetText(const std::string& key, TextCompletion completion);
    // The address of document `key`, or an error text when a piece is refused.
    bool BuildUrl(const std::string& key, std::string& error);
    void Fail(std::string error, PutCompletion completion);

    std::string databaseName_;
    std::string authId_;
    std::shared_ptr<const FeedsSettings> settings_;
    Platform::MainThreadQueue& queue_;
    std::string url_;
    // Last: it goes first, stopping the requests whose completions refer to this feed.
    std::unique_ptr<Platform::HttpClient> client_;
};

template <class T>
void JsonFeature::Put(const std::string& key, const T& data, PutCompletion completion) {
    std::string body;
    try {
        body = Platform::Serialization::WriteGeneralJson(data, 2);
    } catch (const Platform::Serialization::SerializationError& error) {
        Fail(std::string("the document cannot be written: ") + error.what(), std::move(completion));
        return;
    }
    PutText(key, std::move(body), std::move(completion));
}

template <class T>
void JsonFeature::Get(const std::string& key, GetCompletion<T> completion) {
    GetText(key, [completion = std::move(completion)](const FeedOutcome& outcome, const std::string& body) {
        FeedResult<T> result;
        result.outcome = outcome;
        if (outcome.succeeded) {
            try {
                result.value = Platform::Serialization::ParseJson<T>(body);
            } catch (const Platform::Serialization::SerializationError& error) {
                result.outcome.succeeded = false;
                result.outcome.error = std::string("the document is not readable: ") + error.what();
            }
        }
        completion(std::move(result));
    });
}

}  // namespace Modules::Remote
