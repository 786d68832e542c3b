#pragma once

#include <memory>
#include <string_view>

#include "platform/ads/AdNetworkTypes.h"
#include "platform/ads/BannerAdListener.h"
#include "platform/ads/InterstitialAdListener.h"
#include "platform/ads/RewardedVideoAdListener.h"

namespace Platform {

// The ad mediation service: it loads adverts of the kinds it was initialised for,
// on its own schedule, and shows them on request. Called on the main thread. Its
// reports go to the one listener registered for each kind of advert when the
// report is made; a report may arrive on any thread, so a listener that touches
// the program's state moves to the main thread first.
class AdNetwork {
public:
    virtual ~AdNetwork() = default;

    virtual void SetLogLevel(AdLogLevel level) = 0;
    // Test mode: test adverts only, nothing is billed.
    virtual void SetTesting(bool testing) = 0;
    // Whether video adverts play muted while the device's calls are muted.
    virtual void MuteVideosIfCallsMuted(bool mute) = 0;
    // Starts the network for the kinds in `adTypes` (AdTypeFlags). The app key
    // identifies this program to the ad service; the network never shows it.
    // Only the first call counts.
    virtual void Initialize(std::string_view appKey, int adTypes) = 0;

    // Each registration takes the place of the previous listener of its kind, so
    // later reports of that kind reach only the newest one. Null unregisters.
    virtual void SetBannerListener(std::shared_ptr<BannerAdListener> listener) = 0;
    virtual void SetInterstitialListener(std::shared_ptr<InterstitialAdListener> listener) = 0;
    virtual void SetRewardedVideoListener(std::shared_ptr<RewardedVideoAdListener> listener) = 0;

    // True when an advert of every kind in `adTypes` is loaded and ready to show.
    virtual bool IsLoaded(int adTypes) const = 0;
    // Shows an advert in `showStyle` (ShowStyle). One that cannot show now is
    // reported to its listener as a failed show.
    virtual void Show(int showStyle) = 0;
    // Takes the adverts of the kinds in `adTypes` off the screen; they stay loaded.
    virtual void Hide(int adTypes) = 0;
    // Takes the adverts of the kinds in `adTypes` off the screen and drops them.
    virtual void Destroy(int adTypes) = 0;

protected:
    AdNetwork() = default;
    AdNetwork(const AdNetwork&) = default;
    AdNetwork& operator=(const AdNetwork&) = default;
};

}  // namespace Platform
