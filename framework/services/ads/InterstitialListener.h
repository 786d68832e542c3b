#pragma once

#include "platform/ads/InterstitialAdListener.h"

namespace Modules::Ads {

// The listener of one interstitial request. Nothing waits on an interstitial:
// every report is received and ignored.
class InterstitialListener final : public Platform::InterstitialAdListener {
public:
    void OnInterstitialLoaded(bool) override {}
    void OnInterstitialFailedToLoad() override {}
    void OnInterstitialShowFailed() override {}
    void OnInterstitialShown() override {}
    void OnInterstitialClosed() override {}
    void OnInterstitialClicked() override {}
    void OnInterstitialExpired() override {}
};

}  // namespace Modules::Ads
