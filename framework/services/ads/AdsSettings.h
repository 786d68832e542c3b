#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <utility>

#include "framework/services/ads/AdType.h"
#include "platform/ads/AdNetworkTypes.h"
#include "platform/assets/Asset.h"

namespace Modules::Ads {

// How the ad network is started. Stored as
//   {"Testing", "MuteVideosIfCallsMuted", "AdType": flags, "LogLevel": 0 | 1 | 2, "AppKey": text}.
// The app key is the one the ad service issued for this program; the repository
// carries only a placeholder, and a build sets the real one through the
// ZINDARA_ADS_APP_KEY environment variable (see ResolveAppKey).
class AdsSettings : public Platform::Asset {
public:
    static constexpr std::string_view TYPE_TAG = "AdsSettings";
    static constexpr std::string_view APP_KEY_VARIABLE = "ZINDARA_ADS_APP_KEY";

    AdsSettings() = default;
    AdsSettings(bool testing, bool muteVideosIfCallsMuted, Ads::AdType adType, Platform::AdLogLevel logLevel,
                std::string appKey)
        : testing_(testing),
          muteVideosIfCallsMuted_(muteVideosIfCallsMuted),
          adType_(adType),
          logLevel_(logLevel),
          appKey_(std::move(appKey)) {}

    // Test mode of the ad network: test adverts only.
    bool Testing() const { return testing_; }
    // Whether video adverts play muted while the device's calls are muted.
    bool MuteVideosIfCallsMuted() const { return muteVideosIfCallsMuted_; }
    // The kinds of advert the network is started for.
    Ads::AdType AdType() const { return adType_; }
    Platform::AdLogLevel LogLevel() const { return logLevel_; }
    // The app key as stored; ResolveAppKey gives the one in force.
    const std::string& AppKey() const { return appKey_; }

private:
    friend void from_json(const nlohmann::ordered_json& data, AdsSettings& settings);

    bool testing_ = false;
    bool muteVideosIfCallsMuted_ = false;
    Ads::AdType adType_ = ALL_AD_TYPES;
    Platform::AdLogLevel logLevel_ = Platform::AdLogLevel::None;
    std::string appKey_;
};

// Reads the members present; a missing member keeps its default. Throws
// Common::Json::ReadError for a member of the wrong kind, ad-type flags outside
// the four kinds, or a log level other than 0, 1 or 2. No error message shows
// the app key.
void from_json(const nlohmann::ordered_json& data, AdsSettings& settings);

// The app key in force: the ZINDARA_ADS_APP_KEY environment variable when it is
// set and not empty, otherwise the settings' own.
std::string ResolveAppKey(const AdsSettings& settings);

}  // namespace Modules::Ads
