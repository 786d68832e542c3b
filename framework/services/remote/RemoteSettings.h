#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string_view>

#include "platform/assets/Asset.h"

namespace Modules::Remote::Settings {

// How the remote records are loaded. Stored as {"ShouldFetchOnStart": bool}.
class RemoteSettings : public Platform::Asset {
public:
    static constexpr std::string_view TYPE_TAG = "RemoteSettings";

    RemoteSettings() = default;
    explicit RemoteSettings(bool shouldFetchOnStart) : shouldFetchOnStart_(shouldFetchOnStart) {}

    // Whether loading asks the service for fresh values before activating.
    bool ShouldFetchOnStart() const { return shouldFetchOnStart_; }

private:
    friend void from_json(const nlohmann::ordered_json& data, RemoteSettings& settings);

    bool shouldFetchOnStart_ = false;
};

// Reads the member when present. Throws Common::Json::ReadError when it is not
// true or false.
void from_json(const nlohmann::ordered_json& data, RemoteSettings& settings);

}  // namespace Modules::Remote::Settings
