#pragma once

#include "platform/ads/BannerAdListener.h"

namespace Modules::Ads {

// The listener of one banner request. Banners need no answer: every report is
// received and ignored.
class BannerListener final : public Platform::BannerAdListener {
public:
    void OnBannerLoaded(int, bool) override {}
    void OnBannerFailedToLoad() override {}
    void OnBannerShown() override {}
    void OnBannerShowFailed() override {}
    void OnBannerClicked() override {}
    void OnBannerExpired() override {}
};

}  // namespace Modules::Ads
