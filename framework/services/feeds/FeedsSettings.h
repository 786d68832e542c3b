#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "platform/assets/Asset.h"
#include "platform/net/HttpClient.h"

namespace Modules::Remote {

// The start of an endpoint's address: scheme, domain and an optional port.
struct EndpointBase {
    std::string scheme = "https";
    std::string domain;
    std::optional<std::uint16_t> port;

    // Reads "scheme://domain[:port]". Throws std::invalid_argument, quoting the
    // text, unless the scheme is https (or http with a loopback domain), the
    // domain is dot-separated host labels and the port is 1 to 65535; nothing
    // else (path, query, user) may follow.
    static EndpointBase Parse(std::string_view text);

    // "scheme://" + (hostPrefix + "." when given) + domain + (":" + port).
    std::string Origin(std::string_view hostPrefix = {}) const;
};

// Where the feeds' endpoints are and how long their requests may take.
// Stored as {"DatabaseBase": base, "SheetsBase": base, "TimeoutMilliseconds": n,
// "MaxResponseBytes": n}; the credential of a database is never part of it.
class FeedsSettings : public Platform::Asset {
public:
    static constexpr std::string_view TYPE_TAG = "FeedsSettings";

    FeedsSettings() = default;
    FeedsSettings(EndpointBase databaseBase, EndpointBase sheetsBase, Platform::HttpOptions http = {})
        : databaseBase_(std::move(databaseBase)), sheetsBase_(std::move(sheetsBase)), http_(http) {}

    // The domain a database's name is put in front of.
    const EndpointBase& DatabaseBase() const { return databaseBase_; }
    // The host of the spreadsheet web-app endpoint.
    const EndpointBase& SheetsBase() const { return sheetsBase_; }
    const Platform::HttpOptions& Http() const { return http_; }

private:
    friend void from_json(const nlohmann::ordered_json& data, FeedsSettings& settings);

    EndpointBase databaseBase_;
    EndpointBase sheetsBase_;
    Platform::HttpOptions http_;
};

// Reads the members that are present. Throws Common::Json::ReadError naming the
// member for a value of the wrong kind or an unusable base, and for a time-out
// or size limit of 0 or below.
void from_json(const nlohmann::ordered_json& data, FeedsSettings& settings);

}  // namespace Modules::Remote
