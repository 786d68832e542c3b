#pragma once

// Remote records shaped like the game's, and a remote-config client that
// records every call and answers as the test says.

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include "framework/services/remote/AddToRemoteAttribute.h"
#include "platform/remote/RemoteConfigClient.h"
#include "platform/serialization/Field.h"
#include "support/serialization/SampleRecords.h"

namespace RemoteTest {

using Modules::Remote::Attributes::AddToRemoteAttribute;
using Platform::Serialization::Field;

struct PlayerRemoteInfo {
    static constexpr AddToRemoteAttribute addToRemote{"player_remote_key"};
    float experienceToIncreaseLevel = 0;
    Samples::PlayerData defaultPlayerData;
    static constexpr auto Fields() {
        return std::tuple{Field{"experienceToIncreaseLevel", &PlayerRemoteInfo::experienceToIncreaseLevel},
                          Field{"defaultPlayerData", &PlayerRemoteInfo::defaultPlayerData}};
    }
};

struct StoreRemoteInfo {
    static constexpr AddToRemoteAttribute addToRemote{"store_remote_key"};
    std::vector<int> prices;
    static constexpr auto Fields() { return std::tuple{Field{"prices", &StoreRemoteInfo::prices}}; }
};

// Derives from a record class; carries its base's remote key.
struct SpecialStoreRemoteInfo : StoreRemoteInfo {
    int discount = 0;
    static constexpr auto Fields() {
        return std::tuple_cat(StoreRemoteInfo::Fields(),
                              std::tuple{Field{"discount", &SpecialStoreRemoteInfo::discount}});
    }
};

// A record class without a remote key.
struct UnkeyedRemoteInfo {
    int value = 0;
    static constexpr auto Fields() { return std::tuple{Field{"value", &UnkeyedRemoteInfo::value}}; }
};

// Another class under the player's remote key.
struct RivalPlayerRemoteInfo {
    static constexpr AddToRemoteAttribute addToRemote{"player_remote_key"};
    int value = 0;
    static constexpr auto Fields() { return std::tuple{Field{"value", &RivalPlayerRemoteInfo::value}}; }
};

// How the recording client answers an operation.
enum class Answer {
    OnTheCallingThread,  // inside the call
    FromAnotherThread,   // from a thread of its own, which ends before the call returns
    Never,               // drops the completion uncalled
    Held,                // keeps the completion in `held` for the test to call, or never
};

inline void PrintTo(Answer answer, std::ostream* out) {
    switch (answer) {
        case Answer::OnTheCallingThread:
            *out << "OnTheCallingThread";
            break;
        case Answer::FromAnotherThread:
            *out << "FromAnotherThread";
            break;
        case Answer::Never:
            *out << "Never";
            break;
        case Answer::Held:
            *out << "Held";
            break;
    }
}

class RecordingRemoteConfigClient final : public Platform::RemoteConfigClient {
public:
    struct Call {
        std::string operation;
        std::thread::id thread;
    };

    void SetDefaults(Values defaults, Completion completion) override {
        Record("SetDefaults");
        publishedDefaults = std::move(defaults);
        Respond(
            [completion = std::move(completion), status = StatusOf("SetDefaults")] { completion(status); });
    }
    void Fetch(std::chrono::milliseconds cacheExpiry, Completion completion) override {
        Record("Fetch");
        fetchExpiries.push_back(cacheExpiry);
        Respond([completion = std::move(completion), status = StatusOf("Fetch")] { completion(status); });
    }
    void Activate(ActivateCompletion completion) override {
        Record("Activate");
        Respond([completion = std::move(completion), status = StatusOf("Activate")] {
            completion(status, true);
        });
    }

    // Makes `operation` report a failure with `reason`.
    void FailOn(std::string operation, std::string reason) {
        failures[std::move(operation)] = std::move(reason);
    }

    std::vector<std::string> Operations() const {
        std::vector<std::string> names;
        for (const Call& call : calls) {
            names.push_back(call.operation);
        }
        return names;
    }

    Answer answer = Answer::OnTheCallingThread;
    std::vector<Call> calls;
    Values publishedDefaults;
    std::vector<std::chrono::milliseconds> fetchExpiries;
    std::map<std::string, std::string> failures;
    // The completions kept by Answer::Held, each ready to call with its answer.
    std::vector<std::function<void()>> held;

private:
    void Record(std::string operation) {
        calls.push_back({std::move(operation), std::this_thread::get_id()});
    }

    Platform::RemoteConfigStatus StatusOf(const std::string& operation) const {
        const auto failure = failures.find(operation);
        return failure == failures.end() ? Platform::RemoteConfigStatus::Success()
                                         : Platform::RemoteConfigStatus::Failure(failure->second);
    }

    template <class Work>
    void Respond(Work work) {
        switch (answer) {
            case Answer::OnTheCallingThread:
                work();
                break;
            case Answer::FromAnotherThread:
                std::thread(std::move(work)).join();
                break;
            case Answer::Never:
                break;
            case Answer::Held:
                held.emplace_back(std::move(work));
                break;
        }
    }
};

// Makes `client` the default instance for the life of the object.
class ScopedDefaultClient {
public:
    explicit ScopedDefaultClient(std::shared_ptr<Platform::RemoteConfigClient> client)
        : previous_(Platform::RemoteConfigClient::SetDefaultInstance(std::move(client))) {}
    ~ScopedDefaultClient() { Platform::RemoteConfigClient::SetDefaultInstance(std::move(previous_)); }
    ScopedDefaultClient(const ScopedDefaultClient&) = delete;
    ScopedDefaultClient& operator=(const ScopedDefaultClient&) = delete;

private:
    std::shared_ptr<Platform::RemoteConfigClient> previous_;
};

}  // namespace RemoteTest
