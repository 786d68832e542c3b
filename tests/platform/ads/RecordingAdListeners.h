/*
 * Turns the advert callbacks of three listener interfaces into short lines of text in one shared
 * list. Because banners, interstitials and rewarded videos write to the same list, a test can
 * check the order of reports across kinds with a single comparison. The texts are matched word for
 * word by the tests, so changing one here means changing the expectations too.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/ads/BannerAdListener.h"
#include "platform/ads/InterstitialAdListener.h"
#include "platform/ads/RewardedVideoAdListener.h"

namespace Testing {

// One listener of every kind that writes each report it receives into one list.
class RecordingAdListeners : public Platform::BannerAdListener,
                             public Platform::InterstitialAdListener,
                             public Platform::RewardedVideoAdListener {
public:
    std::vector<std::string> reports;

    // A height of 50 gives "banner loaded 50", with " precache" added when the flag is set.
    void OnBannerLoaded(int height, bool isPrecache) override {
        reports.push_back("banner loaded " + std::to_string(height) + (isPrecache ? " precache" : ""));
    }
    void OnBannerFailedToLoad() override { reports.emplace_back("banner failed to load"); }
    void OnBannerShown() override { reports.emplace_back("banner shown"); }
    void OnBannerShowFailed() override { reports.emplace_back("banner show failed"); }
    void OnBannerClicked() override { reports.emplace_back("banner clicked"); }
    void OnBannerExpired() override { reports.emplace_back("banner expired"); }

    // The flag is not recorded, so tests cannot tell its two values apart here.
    void OnInterstitialLoaded(bool) override { reports.emplace_back("interstitial loaded"); }
    void OnInterstitialFailedToLoad() override { reports.emplace_back("interstitial failed to load"); }
    void OnInterstitialShowFailed() override { reports.emplace_back("interstitial show failed"); }
    void OnInterstitialShown() override { reports.emplace_back("interstitial shown"); }
    void OnInterstitialClosed() override { reports.emplace_back("interstitial closed"); }
    void OnInterstitialClicked() override { reports.emplace_back("interstitial clicked"); }
    void OnInterstitialExpired() override { reports.emplace_back("interstitial expired"); }

    void OnRewardedVideoLoaded(bool) override { reports.emplace_back("rewarded loaded"); }
    void OnRewardedVideoFailedToLoad() override { reports.emplace_back("rewarded failed to load"); }
    void OnRewardedVideoShowFailed() override { reports.emplace_back("rewarded show failed"); }
    void OnRewardedVideoShown() override { reports.emplace_back("rewarded shown"); }
    // The amount is cut to a whole number to keep the text short: 3.0 with "coins" gives "rewarded
    // finished 3 coins", where std::to_string on the double would give 3.000000.
    void OnRewardedVideoFinished(double amount, std::string currency) override {
        reports.push_back("rewarded finished " + std::to_string(static_cast<int>(amount)) + " " + currency);
    }
    // The flag chooses the text, so tests can tell a watched video from one closed early.
    void OnRewardedVideoClosed(bool finished) override {
        reports.emplace_back(finished ? "rewarded closed finished" : "rewarded closed early");
    }
    void OnRewardedVideoExpired() override { reports.emplace_back("rewarded expired"); }
    void OnRewardedVideoClicked() override { reports.emplace_back("rewarded clicked"); }
};

}  // namespace Testing
