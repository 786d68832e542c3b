#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "framework/services/ads/RewardedOutcome.h"
#include "platform/ads/RewardedVideoAdListener.h"
#include "platform/engine/MainThreadQueue.h"

namespace Modules::Ads {

class AdsManager;

// The listener of one rewarded-video request, and the caller's handle on it.
// The request ends exactly once, with one outcome: finished, or one of the ways
// a video is not watched (see RewardedOutcome). The ad network may report from
// any thread; every callback runs on the main thread, from the main-thread queue,
// never inside the call that made the request. Made by AdsManager and always
// owned through a shared pointer; the queue must outlive it.
class RewardedListener final : public Platform::RewardedVideoAdListener,
                               public std::enable_shared_from_this<RewardedListener> {
public:
    explicit RewardedListener(Platform::MainThreadQueue& queue);

    // Sets (replaces) what runs when the video is reported finished: the reward.
    // Runs at most once, and only for a finished video; one set after the finish
    // was delivered does not run.
    void SetRewardVideoFinishCallback(std::function<void()> callback);
    // Sets (replaces) what runs when the request ends, whatever the outcome; after
    // the finish callback when both run. Runs exactly once: one set after the end
    // runs with the outcome then (through the queue too).
    void SetRewardVideoEndCallback(std::function<void(RewardedOutcome)> callback);

    // The outcome once the request has ended on the main thread; nothing before.
    std::optional<RewardedOutcome> Outcome() const { return outcome_; }

    // Reports of the ad network.
    void OnRewardedVideoLoaded(bool isPrecache) override;
    void OnRewardedVideoFailedToLoad() override;
    void OnRewardedVideoShowFailed() override;
    void OnRewardedVideoShown() override;
    // Ends the request as finished; the amount and currency are not used.
    void OnRewardedVideoFinished(double amount, std::string currency) override;
    // A close after the finish changes nothing; a close before it ends the request
    // as closed early, unless the network says the video was watched.
    void OnRewardedVideoClosed(bool finished) override;
    void OnRewardedVideoExpired() override;
    void OnRewardedVideoClicked() override;

private:
    friend class AdsManager;

    // Ends the request with `outcome` from the main-thread queue, unless it has
    // ended by then.
    void EndLater(RewardedOutcome outcome);
    void End(RewardedOutcome outcome);

    Platform::MainThreadQueue& queue_;
    std::function<void()> rewardedVideoCallback_;
    std::function<void(RewardedOutcome)> endCallback_;
    std::optional<RewardedOutcome> outcome_;
};

}  // namespace Modules::Ads
