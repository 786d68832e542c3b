#pragma once

namespace Platform {

// Receives the ad network's reports about interstitials.
class InterstitialAdListener {
public:
    virtual ~InterstitialAdListener() = default;

    // An interstitial is ready; `isPrecache` for a cheaper stand-by advert.
    virtual void OnInterstitialLoaded(bool isPrecache) = 0;
    virtual void OnInterstitialFailedToLoad() = 0;
    virtual void OnInterstitialShowFailed() = 0;
    virtual void OnInterstitialShown() = 0;
    virtual void OnInterstitialClosed() = 0;
    virtual void OnInterstitialClicked() = 0;
    // The loaded interstitial went stale and was dropped.
    virtual void OnInterstitialExpired() = 0;

protected:
    InterstitialAdListener() = default;
    InterstitialAdListener(const InterstitialAdListener&) = default;
    InterstitialAdListener& operator=(const InterstitialAdListener&) = default;
};

}  // namespace Platform
