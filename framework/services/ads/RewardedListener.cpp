#include "framework/services/ads/RewardedListener.h"

#include <utility>

namespace Modules::Ads {

RewardedListener::RewardedListener(Platform::MainThreadQueue& queue) : queue_(queue) {}

void RewardedListener::SetRewardVideoFinishCallback(std::function<void()> callback) {
    rewardedVideoCallback_ = std::move(callback);
}

void RewardedListener::SetRewardVideoEndCallback(std::function<void(RewardedOutcome)> callback) {
    if (!outcome_) {
        endCallback_ = std::move(callback);
        return;
    }
    // The request is over: this caller still hears how it went, once.
    if (callback) {
        queue_.Post([callback = std::move(callback), outcome = *outcome_] { callback(outcome); });
    }
}

void RewardedListener::OnRewardedVideoLoaded(bool) {}

void RewardedListener::OnRewardedVideoFailedToLoad() {}

void RewardedListener::OnRewardedVideoShowFailed() {
    EndLater(RewardedOutcome::FailedToShow);
}

void RewardedListener::OnRewardedVideoShown() {}

void RewardedListener::OnRewardedVideoFinished(double, std::string) {
    finishReported_ = true;
    EndLater(RewardedOutcome::Finished);
}

void RewardedListener::OnRewardedVideoClosed(bool finished) {
    if (finished) {
        finishReported_ = true;
        EndLater(RewardedOutcome::Finished);
        return;
    }
    // The finish of this show may still be on its way: some networks report the
    // close first.
    EndClosedEarlyUnlessFinished(LATE_FINISH_FRAMES);
}

void RewardedListener::OnRewardedVideoExpired() {
    EndLater(RewardedOutcome::Expired);
}

void RewardedListener::OnRewardedVideoClicked() {}

void RewardedListener::EndLater(RewardedOutcome outcome) {
    // The posted work keeps the listener alive until it has run.
    queue_.Post([self = shared_from_this(), outcome] { self->End(outcome); });
}

void RewardedListener::EndClosedEarlyUnlessFinished(int drainsLeft) {
    // Work posted while the queue drains runs in the next drain, so each hop waits a frame.
    queue_.Post([self = shared_from_this(), drainsLeft] {
        if (self->outcome_ || self->finishReported_) {
            return;
        }
        if (drainsLeft > 0) {
            self->EndClosedEarlyUnlessFinished(drainsLeft - 1);
        } else {
            self->End(RewardedOutcome::ClosedEarly);
        }
    });
}

void RewardedListener::End(RewardedOutcome outcome) {
    if (outcome_) {
        return;
    }
    outcome_ = outcome;
    // Taken out first: a callback may set new callbacks or drop the last owner.
    auto finish = std::exchange(rewardedVideoCallback_, nullptr);
    auto end = std::exchange(endCallback_, nullptr);
    if (outcome == RewardedOutcome::Finished && finish) {
        finish();
    }
    if (end) {
        end(outcome);
    }
}

}  // namespace Modules::Ads
