/*
 * Plays the part of an ad network without showing adverts: it logs the calls made through the
 * interface as text and answers Show with the reports a chosen script prescribes. SetLoaded,
 * SetShowScript and SetReward prepare the outcome and are not logged themselves. Reports are made
 * inside Show, on the caller's thread, so they have all arrived by the time it returns. CountOf
 * reads the log back by operation name.
 */
#include "platform/ads/ScriptedAdNetwork.h"

#include <algorithm>
#include <utility>

namespace Platform {

namespace {

// Forms a log entry such as "Show(32)". CountOf cuts at the opening bracket, so this format and
// that search have to change together.
std::string WithArgument(std::string_view operation, int argument) {
    return std::string(operation) + "(" + std::to_string(argument) + ")";
}

}  // namespace

void ScriptedAdNetwork::SetLogLevel(AdLogLevel level) {
    logLevel_ = level;
    calls_.push_back(WithArgument("SetLogLevel", static_cast<int>(level)));
}

void ScriptedAdNetwork::SetTesting(bool testing) {
    testing_ = testing;
    calls_.push_back(WithArgument("SetTesting", testing ? 1 : 0));
}

void ScriptedAdNetwork::MuteVideosIfCallsMuted(bool mute) {
    muteVideos_ = mute;
    calls_.push_back(WithArgument("MuteVideosIfCallsMuted", mute ? 1 : 0));
}

void ScriptedAdNetwork::Initialize(std::string_view appKey, int adTypes) {
    appKey_ = appKey;
    adTypes_ = adTypes;
    // The log entry carries only the ad kinds, for example "Initialize(5)"; the key is stored but
    // left out of the log.
    calls_.push_back(WithArgument("Initialize", adTypes));
}

void ScriptedAdNetwork::SetBannerListener(std::shared_ptr<BannerAdListener> listener) {
    bannerListener_ = std::move(listener);
    calls_.emplace_back("SetBannerListener");
}

void ScriptedAdNetwork::SetInterstitialListener(std::shared_ptr<InterstitialAdListener> listener) {
    interstitialListener_ = std::move(listener);
    calls_.emplace_back("SetInterstitialListener");
}

void ScriptedAdNetwork::SetRewardedVideoListener(std::shared_ptr<RewardedVideoAdListener> listener) {
    rewardedListener_ = std::move(listener);
    calls_.emplace_back("SetRewardedVideoListener");
}

bool ScriptedAdNetwork::IsLoaded(int adTypes) const {
    // Logged even though the method is const, so queries count as calls too.
    calls_.push_back(WithArgument("IsLoaded", adTypes));
    // Every requested kind must be loaded. With loaded_ at 5 (interstitial and rewarded video),
    // asking for 4 gives true, but asking for 3 gives false, as 5 & 3 is 1. The test for 0 is
    // needed because an empty set would otherwise pass.
    return adTypes != 0 && (loaded_ & adTypes) == adTypes;
}

void ScriptedAdNetwork::Show(int showStyle) {
    calls_.push_back(WithArgument("Show", showStyle));
    // Recorded before any report goes out, so a Show made from within a report is listed after
    // this one. What is loaded plays no part: the script alone decides the outcome.
    shows_.push_back(showStyle);
    // Styles are matched whole, not as flags. A sum such as 33 is recorded but brings no report.
    if (showStyle == ShowStyle::Interstitial) {
        ReportInterstitialShow();
    } else if (showStyle == ShowStyle::RewardedVideo) {
        ReportRewardedShow();
    } else if (ShowStyle::IsBanner(showStyle)) {
        ReportBannerShow();
    }
}

void ScriptedAdNetwork::Hide(int adTypes) {
    calls_.push_back(WithArgument("Hide", adTypes));
}

void ScriptedAdNetwork::Destroy(int adTypes) {
    calls_.push_back(WithArgument("Destroy", adTypes));
}

void ScriptedAdNetwork::SetLoaded(int adTypes, bool loaded) {
    // Changes only the given kinds: from 7, unloading 2 leaves 5.
    loaded_ = loaded ? (loaded_ | adTypes) : (loaded_ & ~adTypes);
}

void ScriptedAdNetwork::SetShowScript(ShowScript script) {
    script_ = script;
}

void ScriptedAdNetwork::SetReward(double amount, std::string currency) {
    rewardAmount_ = amount;
    rewardCurrency_ = std::move(currency);
}

std::size_t ScriptedAdNetwork::CountOf(std::string_view operation) const {
    return static_cast<std::size_t>(std::ranges::count_if(calls_, [operation](const std::string& call) {
        // Entries without a bracket, such as "SetBannerListener", are compared whole, since substr
        // then takes the full text. The name must match exactly: "Show" does not count
        // "ShowOther(1)".
        return std::string_view(call).substr(0, call.find('(')) == operation;
    }));
}

void ScriptedAdNetwork::ReportInterstitialShow() {
    // A copy: a report may register a new listener.
    const auto listener = interstitialListener_;
    if (listener == nullptr) {
        return;
    }
    switch (script_) {
        case ShowScript::Completes:
        case ShowScript::ClosesEarly:
            listener->OnInterstitialShown();
            listener->OnInterstitialClosed();
            break;
        case ShowScript::FailsToShow:
            listener->OnInterstitialShowFailed();
            break;
        case ShowScript::Expires:
            listener->OnInterstitialExpired();
            break;
        case ShowScript::ReportsNothing:
            break;
    }
}

void ScriptedAdNetwork::ReportRewardedShow() {
    // The local copy keeps the listener alive and makes the whole sequence go to it, even if its
    // first report registers another.
    const auto listener = rewardedListener_;
    if (listener == nullptr) {
        return;
    }
    switch (script_) {
        case ShowScript::Completes:
            listener->OnRewardedVideoShown();
            // The reward comes between shown and closed, and only in this case; closing early
            // skips it and reports false.
            listener->OnRewardedVideoFinished(rewardAmount_, rewardCurrency_);
            listener->OnRewardedVideoClosed(true);
            break;
        case ShowScript::ClosesEarly:
            listener->OnRewardedVideoShown();
            listener->OnRewardedVideoClosed(false);
            break;
        case ShowScript::FailsToShow:
            listener->OnRewardedVideoShowFailed();
            break;
        case ShowScript::Expires:
            listener->OnRewardedVideoExpired();
            break;
        case ShowScript::ReportsNothing:
            break;
    }
}

void ScriptedAdNetwork::ReportBannerShow() {
    const auto listener = bannerListener_;
    if (listener == nullptr) {
        return;
    }
    switch (script_) {
        case ShowScript::Completes:
        // Both scripts end alike here, because a banner's listener has no report for closing.
        case ShowScript::ClosesEarly:
            listener->OnBannerShown();
            break;
        case ShowScript::FailsToShow:
            listener->OnBannerShowFailed();
            break;
        case ShowScript::Expires:
            listener->OnBannerExpired();
            break;
        case ShowScript::ReportsNothing:
            break;
    }
}

}  // namespace Platform
