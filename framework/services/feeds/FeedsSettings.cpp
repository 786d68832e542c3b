/*
 * Turns stored JSON into feed settings, and endpoint bases into address text. from_json sends each
 * base through EndpointBase::Parse, so a base read from data has passed its checks before a feed
 * uses it. Origin goes the other way and ends without a slash, because the feeds append their own
 * paths to it.
 */
#include "framework/services/feeds/FeedsSettings.h"

#include <charconv>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "framework/core/common/JsonFields.h"
#include "framework/services/feeds/detail/FeedAddress.h"

namespace Modules::Remote {

EndpointBase EndpointBase::Parse(std::string_view text) {
    const auto refuse = [text](const std::string& why) {
        return std::invalid_argument("the endpoint base \"" + std::string(text) + "\" " + why);
    };
    const auto separator = text.find("://");
    if (separator == std::string_view::npos) {
        throw refuse("has no scheme (it reads scheme://domain[:port])");
    }
    EndpointBase base;
    base.scheme = std::string(text.substr(0, separator));
    std::string_view rest = text.substr(separator + 3);
    if (const auto colon = rest.find(':'); colon != std::string_view::npos) {
        const std::string_view digits = rest.substr(colon + 1);
        unsigned value = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        // from_chars stops at the first character that is not a digit, so comparing its end with
        // the end of the text refuses "80a" and "443/path". The empty check covers a colon with
        // nothing after it.
        if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || value == 0 ||
            value > 65535) {
            throw refuse("has a port that is not a number from 1 to 65535");
        }
        base.port = static_cast<std::uint16_t>(value);
        rest = rest.substr(0, colon);
    }
    // The port is already cut off here, so a path, query or user part left in the text reaches
    // this check as part of the domain and is refused.
    if (!detail::IsHostName(rest)) {
        throw refuse("has a domain that is not dot-separated host labels (and nothing after it)");
    }
    base.domain = std::string(rest);
    if (base.scheme == "http") {
        if (!Platform::HttpClient::IsLoopbackHost(base.domain)) {
            throw refuse("uses plain http, which is accepted only for a loopback domain; use https");
        }
    } else if (base.scheme != "https") {
        throw refuse("has a scheme other than https");
    }
    return base;
}

std::string EndpointBase::Origin(std::string_view hostPrefix) const {
    std::string origin = scheme + "://";
    if (!hostPrefix.empty()) {
        origin.append(hostPrefix).append(".");
    }
    origin += domain;
    if (port) {
        origin += ":" + std::to_string(*port);
    }
    return origin;
}

namespace {

void ReadBase(const nlohmann::ordered_json& data, std::string_view name, EndpointBase& base) {
    std::string text;
    Common::Json::ReadMember(data, name, text);
    // An absent member keeps the base as it was. Without this return the empty text would go to
    // Parse and be refused for having no scheme.
    if (!data.contains(name)) {
        return;
    }
    try {
        base = EndpointBase::Parse(text);
    } catch (const std::invalid_argument& error) {
        throw Common::Json::ReadError("FeedsSettings: \"" + std::string(name) + "\": " + error.what());
    }
}

}  // namespace

void from_json(const nlohmann::ordered_json& data, FeedsSettings& settings) {
    namespace Json = Common::Json;
    Json::RequireObject(data, "a FeedsSettings");
    ReadBase(data, "DatabaseBase", settings.databaseBase_);
    ReadBase(data, "SheetsBase", settings.sheetsBase_);
    // The current values are the starting points, so an absent member keeps its setting.
    std::int64_t timeout = settings.http_.timeout.count();
    Json::ReadMember(data, "TimeoutMilliseconds", timeout);
    std::int64_t maxBytes = static_cast<std::int64_t>(settings.http_.maxResponseBytes);
    Json::ReadMember(data, "MaxResponseBytes", maxBytes);
    if (timeout <= 0) {
        throw Json::ReadError("FeedsSettings: \"TimeoutMilliseconds\" must be above 0");
    }
    // Checked while still signed: a negative limit cast to std::size_t would become a huge one.
    if (maxBytes <= 0) {
        throw Json::ReadError("FeedsSettings: \"MaxResponseBytes\" must be above 0");
    }
    settings.http_.timeout = std::chrono::milliseconds(timeout);
    // Connecting may not take longer than the whole request: a 5000 ms connect limit under a 3000
    // ms time-out becomes 3000, while a shorter one stays.
    settings.http_.connectTimeout = std::min(settings.http_.connectTimeout, settings.http_.timeout);
    settings.http_.maxResponseBytes = static_cast<std::size_t>(maxBytes);
}

}  // namespace Modules::Remote
