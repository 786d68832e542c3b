#pragma once

#include <atomic>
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
    // How many drains of the main-thread queue (frames) a close without a finish
    // waits for a finish report of the same show before the request ends as closed
    // early: some networks report the close first. About half a second at 60
    // frames a second.
    static constexpr int LATE_FINISH_FRAMES = 30;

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
    // Ends the request as finished; the amount and currency are not used. A
    // finish reported before this request's show is reported shown, while the
    // earlier request's video closed unwatched, is the earlier show's: it goes to
    // that request (which pays it only while its wait lasts), never to this one.
    void OnRewardedVideoFinished(double amount, std::string currency) override;
    // A close after the finish changes nothing. A close that says the video was
    // watched ends the request as finished; one that does not ends it as closed
    // early LATE_FINISH_FRAMES drains later, unless the finish is reported by then
    // (the reward is then paid once, as for a finish before the close).
    void OnRewardedVideoClosed(bool finished) override;
    void OnRewardedVideoExpired() override;
    void OnRewardedVideoClicked() override;

private:
    friend class AdsManager;

    // Makes this request the one after `earlier`, before the network reports to
    // it: a late finish of the last show on screen is then passed back to the
    // request it belongs to (`earlier`, or the one before it when `earlier`'s
    // show never began).
    void FollowOn(const RewardedListener& earlier);
    // Main thread: whether the video closed unwatched and the request still
    // waits for a late finish report of it.
    bool WaitsForLateFinish() const;
    // A finish report of this request's own show.
    void TakeFinish();
    // Ends the request with `outcome` from the main-thread queue, unless it has
    // ended by then.
    void EndLater(RewardedOutcome outcome);
    // Ends the request as closed early after `drainsLeft` more drains of the queue,
    // unless it has ended or a finish was reported by then.
    void EndClosedEarlyUnlessFinished(int drainsLeft);
    void End(RewardedOutcome outcome);

    Platform::MainThreadQueue& queue_;
    std::function<void()> rewardedVideoCallback_;
    std::function<void(RewardedOutcome)> endCallback_;
    std::optional<RewardedOutcome> outcome_;
    // Set on the network's thread by a finish report (or a close that says watched).
    std::atomic<bool> finishReported_{false};
    // Set on the network's thread once this request's show is reported shown.
    std::atomic<bool> shown_{false};
    // Set on the network's thread by a close without a finish; shared with the
    // next request, which may outlive this one.
    std::shared_ptr<std::atomic<bool>> closedUnwatched_ = std::make_shared<std::atomic<bool>>(false);
    // The request made before this one, and its close flag; set before the
    // network reports to this request and never changed after.
    std::weak_ptr<RewardedListener> earlier_;
    std::shared_ptr<const std::atomic<bool>> earlierClosedUnwatched_;
};

}  // namespace Modules::Ads
