#pragma once

namespace Platform {

// The ad network's kinds of advert, as bit flags; a set of kinds is their sum.
struct AdTypeFlags {
    static constexpr int Interstitial = 1;
    static constexpr int Banner = 2;
    static constexpr int RewardedVideo = 4;
    // Medium rectangle.
    static constexpr int Mrec = 8;
    static constexpr int All = Interstitial | Banner | RewardedVideo | Mrec;
};

// What a Show call asks the ad network to put on screen.
struct ShowStyle {
    static constexpr int Interstitial = 1;
    static constexpr int BannerBottom = 2;
    static constexpr int BannerTop = 4;
    static constexpr int BannerLeft = 8;
    static constexpr int BannerRight = 16;
    static constexpr int RewardedVideo = 32;

    static constexpr bool IsBanner(int style) {
        return style == BannerBottom || style == BannerTop || style == BannerLeft || style == BannerRight;
    }
};

// How much the ad network writes to the log about its own work.
enum class AdLogLevel { None = 0, Debug = 1, Verbose = 2 };

}  // namespace Platform
