#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ads/AdNetwork.h"

namespace Platform {

// A stand-in ad network for tests: the test says which kinds are loaded and how
// each show goes, and reads back every call in order. Unlike a real network it
// reports a show's outcome at once, inside Show, on the caller's thread, so
// tests see whether a listener defers its work. The app key is kept for checks
// but never written into the call list.
class ScriptedAdNetwork : public AdNetwork {
public:
    // How a full-screen show goes, reported inside Show to the kind's listener:
    //   Completes     shown, then (a rewarded video) finished, then closed;
    //   ClosesEarly   shown, then closed before the end;
    //   FailsToShow   show failed;
    //   Expires       expired;
    //   ReportsNothing  no report at all.
    // A banner show reports shown for Completes and ClosesEarly.
    enum class ShowScript { Completes, ClosesEarly, FailsToShow, Expires, ReportsNothing };

    void SetLogLevel(AdLogLevel level) override;
    void SetTesting(bool testing) override;
    void MuteVideosIfCallsMuted(bool mute) override;
    void Initialize(std::string_view appKey, int adTypes) override;
    void SetBannerListener(std::shared_ptr<BannerAdListener> listener) override;
    void SetInterstitialListener(std::shared_ptr<InterstitialAdListener> listener) override;
    void SetRewardedVideoListener(std::shared_ptr<RewardedVideoAdListener> listener) override;
    bool IsLoaded(int adTypes) const override;
    void Show(int showStyle) override;
    void Hide(int adTypes) override;
    void Destroy(int adTypes) override;

    // Marks the kinds in `adTypes` loaded or not; showing does not change it.
    void SetLoaded(int adTypes, bool loaded);
    // How every later show goes; ReportsNothing until set.
    void SetShowScript(ShowScript script);
    // The reward a completed rewarded video reports.
    void SetReward(double amount, std::string currency);

    // Every call, oldest first, e.g. "SetLogLevel(2)", "Initialize(15)",
    // "SetRewardedVideoListener", "IsLoaded(4)", "Show(32)", "Hide(2)", "Destroy(2)".
    const std::vector<std::string>& Calls() const { return calls_; }
    // How many of the calls named `operation` (the text before any parenthesis).
    std::size_t CountOf(std::string_view operation) const;
    // The show styles asked for, oldest first.
    const std::vector<int>& Shows() const { return shows_; }

    AdLogLevel logLevel() const { return logLevel_; }
    bool testing() const { return testing_; }
    bool mutesVideosIfCallsMuted() const { return muteVideos_; }
    const std::string& appKey() const { return appKey_; }
    int initializedAdTypes() const { return adTypes_; }

    // The listeners registered now (null when none), for reporting by hand.
    const std::shared_ptr<BannerAdListener>& bannerListener() const { return bannerListener_; }
    const std::shared_ptr<InterstitialAdListener>& interstitialListener() const {
        return interstitialListener_;
    }
    const std::shared_ptr<RewardedVideoAdListener>& rewardedVideoListener() const {
        return rewardedListener_;
    }

private:
    void ReportInterstitialShow();
    void ReportRewardedShow();
    void ReportBannerShow();

    // A query is a call too, so const ones record themselves.
    mutable std::vector<std::string> calls_;
    std::vector<int> shows_;
    AdLogLevel logLevel_ = AdLogLevel::None;
    bool testing_ = false;
    bool muteVideos_ = false;
    std::string appKey_;
    int adTypes_ = 0;
    int loaded_ = 0;
    ShowScript script_ = ShowScript::ReportsNothing;
    double rewardAmount_ = 1.0;
    std::string rewardCurrency_ = "reward";
    std::shared_ptr<BannerAdListener> bannerListener_;
    std::shared_ptr<InterstitialAdListener> interstitialListener_;
    std::shared_ptr<RewardedVideoAdListener> rewardedListener_;
};

}  // namespace Platform
