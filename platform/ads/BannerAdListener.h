#pragma once

namespace Platform {

// Receives the ad network's reports about banners.
class BannerAdListener {
public:
    virtual ~BannerAdListener() = default;

    // A banner is ready; `height` in pixels; `isPrecache` for a cheaper stand-by advert.
    virtual void OnBannerLoaded(int height, bool isPrecache) = 0;
    virtual void OnBannerFailedToLoad() = 0;
    virtual void OnBannerShown() = 0;
    virtual void OnBannerShowFailed() = 0;
    virtual void OnBannerClicked() = 0;
    // The loaded banner went stale and was dropped.
    virtual void OnBannerExpired() = 0;

protected:
    BannerAdListener() = default;
    BannerAdListener(const BannerAdListener&) = default;
    BannerAdListener& operator=(const BannerAdListener&) = default;
};

}  // namespace Platform
