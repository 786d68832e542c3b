#pragma once

#include <memory>

#include "framework/services/ads/AdsSettings.h"
#include "framework/services/ads/BannerListener.h"
#include "framework/services/ads/BannerType.h"
#include "framework/services/ads/InterstitialListener.h"
#include "framework/services/ads/RewardedListener.h"
#include "platform/ads/AdNetwork.h"
#include "platform/di/Hooks.h"
#include "platform/di/Types.h"
#include "platform/engine/MainThreadQueue.h"

namespace Modules::Ads {

// The framework's adverts: it starts the ad network once, from the settings, and
// offers the game's four requests. Each request registers a fresh listener for its
// kind, so the network's reports reach only the newest request of that kind.
// Main thread only; the network and the queue must outlive the manager.
class AdsManager final : public Platform::DI::IDisposable {
public:
    using Interfaces = Platform::DI::Types<Platform::DI::IDisposable>;
    using Dependencies =
        Platform::DI::Types<std::shared_ptr<const AdsSettings>, std::shared_ptr<Platform::AdNetwork>,
                            Platform::MainThreadQueue&>;

    // Starts the network: log level, test mode, the mute-videos switch, then
    // initialisation with the app key in force (ResolveAppKey) and the settings'
    // ad types. The key is never logged. Throws std::invalid_argument for null
    // settings or network.
    AdsManager(std::shared_ptr<const AdsSettings> adsSettings, std::shared_ptr<Platform::AdNetwork> network,
               Platform::MainThreadQueue& queue);
    // Destroys the banner unless Dispose did.
    ~AdsManager() override;
    AdsManager(const AdsManager&) = delete;
    AdsManager& operator=(const AdsManager&) = delete;

    // Asks for a rewarded video and gives the request's listener, on which the
    // caller sets its callbacks right away. The request always ends, once: when
    // no video is loaded it ends as not available, from the queue. A request still
    // running when a newer one is made ends as superseded, unless its video has
    // closed unwatched and it waits for a late finish: it then keeps its wait, and
    // a finish reported before the newer show begins pays it, never the newer one.
    std::shared_ptr<RewardedListener> ShowRewardedVideo();
    // Shows an interstitial when one is loaded; otherwise nothing is shown.
    std::shared_ptr<InterstitialListener> ShowInterstitial();
    // Shows the banner at `bannerType`'s edge when one is loaded; otherwise, or for
    // BannerType::None, nothing is shown.
    void ShowBanner(BannerType bannerType = BannerType::Bottom);
    // Takes the banner off the screen, whether or not the network reports one
    // loaded (a banner on screen may have been replaced by one still loading).
    void HideBanner();

    // The container's dispose hook: destroys the banner in the network. Once:
    // later calls, and the destructor, do nothing more.
    void Dispose() override;

private:
    std::shared_ptr<const AdsSettings> adsSettings_;
    std::shared_ptr<Platform::AdNetwork> network_;
    Platform::MainThreadQueue& queue_;
    // The newest rewarded-video request, until a newer one takes its place.
    std::shared_ptr<RewardedListener> latestRewarded_;
    bool disposed_ = false;
};

}  // namespace Modules::Ads
