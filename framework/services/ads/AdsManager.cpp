/*
 * Configures and starts the ad network from the settings, then serves requests to show adverts.
 * Each show call installs a fresh listener before asking the network to show anything, so reports
 * of that advert go to the new listener. Rewarded requests also remember the latest listener,
 * which links a new request to the one it replaces.
 */
#include "framework/services/ads/AdsManager.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "platform/engine/Log.h"

namespace Modules::Ads {

AdsManager::AdsManager(std::shared_ptr<const AdsSettings> adsSettings,
                       std::shared_ptr<Platform::AdNetwork> network, Platform::MainThreadQueue& queue)
    : adsSettings_(std::move(adsSettings)), network_(std::move(network)), queue_(queue) {
    // Tests the members, because the parameters have already been moved from.
    if (adsSettings_ == nullptr || network_ == nullptr) {
        throw std::invalid_argument("the ads manager needs its settings and an ad network");
    }
    // These options go to the network before Initialize, so they are in place when it starts.
    network_->SetLogLevel(adsSettings_->LogLevel());
    network_->SetTesting(adsSettings_->Testing());
    network_->MuteVideosIfCallsMuted(adsSettings_->MuteVideosIfCallsMuted());
    const std::string appKey = ResolveAppKey(*adsSettings_);
    if (appKey.empty()) {
        Platform::Log::Warning("Ads: no app key is set (AdsSettings \"AppKey\" or the " +
                               std::string(AdsSettings::APP_KEY_VARIABLE) +
                               " environment variable); the ad network will serve no adverts");
    }
    // The kinds travel as combined bits: Interstitial with Rewarded arrives as 5.
    network_->Initialize(appKey, static_cast<int>(adsSettings_->AdType()));
}

AdsManager::~AdsManager() {
    Dispose();
}

std::shared_ptr<RewardedListener> AdsManager::ShowRewardedVideo() {
    auto listener = std::make_shared<RewardedListener>(queue_);
    // The network's reports will reach the new listener only: an older request
    // still running would otherwise never end. One whose video has closed and
    // that only waits for a late finish keeps its wait: the new listener passes
    // such a finish back to it.
    if (auto previous = std::exchange(latestRewarded_, listener); previous != nullptr) {
        listener->FollowOn(*previous);
        if (!previous->WaitsForLateFinish()) {
            previous->EndLater(RewardedOutcome::Superseded);
        }
    }
    network_->SetRewardedVideoListener(listener);
    if (network_->IsLoaded(Platform::AdTypeFlags::RewardedVideo)) {
        network_->Show(Platform::ShowStyle::RewardedVideo);
    } else {
        // The caller gets a listener even when no video is loaded; this outcome tells it that
        // nothing was shown.
        listener->EndLater(RewardedOutcome::NotAvailable);
    }
    return listener;
}

std::shared_ptr<InterstitialListener> AdsManager::ShowInterstitial() {
    auto listener = std::make_shared<InterstitialListener>();
    network_->SetInterstitialListener(listener);
    // With no interstitial loaded, nothing is shown and the listener is still returned.
    if (network_->IsLoaded(Platform::AdTypeFlags::Interstitial)) {
        network_->Show(Platform::ShowStyle::Interstitial);
    }
    return listener;
}

void AdsManager::ShowBanner(BannerType bannerType) {
    network_->SetBannerListener(std::make_shared<BannerListener>());
    if (bannerType == BannerType::None) {
        Platform::Log::Warning("Ads: a banner was asked for with no position; nothing is shown");
        return;
    }
    if (network_->IsLoaded(Platform::AdTypeFlags::Banner)) {
        // The enumerator's number is passed as the show style, so BannerType values must stay
        // equal to the network's banner styles.
        network_->Show(static_cast<int>(bannerType));
    }
}

void AdsManager::HideBanner() {
    network_->Hide(Platform::AdTypeFlags::Banner);
}

void AdsManager::Dispose() {
    // The exchange gives the old flag: false on the first call, true afterwards. An explicit
    // Dispose followed by the destructor therefore destroys the banner once.
    if (std::exchange(disposed_, true)) {
        return;
    }
    network_->Destroy(Platform::AdTypeFlags::Banner);
}

}  // namespace Modules::Ads
