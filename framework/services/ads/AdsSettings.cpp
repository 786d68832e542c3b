/*
 * Reads the stored advert settings from JSON and picks the app key the ad network starts with. The
 * reader overwrites the settings member by member, so a throw part way leaves the earlier members
 * already changed. The key is resolved separately, at call time, so an environment override never
 * enters the settings object.
 */
#include "framework/services/ads/AdsSettings.h"

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>

#include "framework/core/common/JsonFields.h"

namespace Modules::Ads {

namespace Json = Common::Json;

void from_json(const nlohmann::ordered_json& data, AdsSettings& settings) {
    Json::RequireObject(data, "an AdsSettings");
    Json::ReadMember(data, "Testing", settings.testing_);
    Json::ReadMember(data, "MuteVideosIfCallsMuted", settings.muteVideosIfCallsMuted_);

    if (const auto adType = data.find("AdType"); adType != data.end()) {
        const int flags = Json::ToNumber<int>(*adType, "AdType");
        // Any bit outside the known kinds survives the mask: 5 passes, while 16 leaves 16 and
        // throws. Negative numbers carry high bits and fail too; 0 passes as no kinds.
        if ((flags & ~static_cast<int>(ALL_AD_TYPES)) != 0) {
            throw Json::ReadError("member \"AdType\": " + std::to_string(flags) +
                                  " holds flags of no kind of advert (the kinds add up to at most 15)");
        }
        settings.adType_ = static_cast<AdType>(flags);
    }
    if (const auto logLevel = data.find("LogLevel"); logLevel != data.end()) {
        const int level = Json::ToNumber<int>(*logLevel, "LogLevel");
        // The cast below would take any int, so the range is checked first: 3 and -1 both throw.
        if (level < 0 || level > static_cast<int>(Platform::AdLogLevel::Verbose)) {
            throw Json::ReadError("member \"LogLevel\": " + std::to_string(level) +
                                  " is not a log level (0 none, 1 debug, 2 verbose)");
        }
        settings.logLevel_ = static_cast<Platform::AdLogLevel>(level);
    }
    if (const auto appKey = data.find("AppKey"); appKey != data.end()) {
        // The message leaves the value out: it may be the real key.
        if (!appKey->is_string()) {
            throw Json::ReadError(std::string("member \"AppKey\" must be a text, not ") +
                                  appKey->type_name());
        }
        settings.appKey_ = appKey->get<std::string>();
    }
}

std::string ResolveAppKey(const AdsSettings& settings) {
    // The string gives getenv a null-terminated name; the result points into the environment, so
    // it outlives that temporary.
    const char* fromEnvironment = std::getenv(std::string(AdsSettings::APP_KEY_VARIABLE).c_str());
    if (fromEnvironment != nullptr && *fromEnvironment != '\0') {
        return fromEnvironment;
    }
    return settings.AppKey();
}

}  // namespace Modules::Ads
