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

void RewardedListener::OnRewardedVideoShown() {
    shown_ = true;
}

void RewardedListener::OnRewardedVideoFinished(double, std::string) {
    // The network reports to the newest request only; until this request's show
    // begins, a finish after the earlier show closed unwatched is that show's.
    if (!shown_ && earlierClosedUnwatched_ != nullptr && *earlierClosedUnwatched_) {
        if (auto earlier = earlier_.lock()) {
            earlier->TakeFinish();
        }
        return;
    }
    TakeFinish();
}

void RewardedListener::OnRewardedVideoClosed(bool finished) {
    if (finished) {
        TakeFinish();
        return;
    }
    if (!finishReported_) {
        *closedUnwatched_ = true;
    }
    // The finish of this show may still be on its way: some networks report the
    // close first.
    EndClosedEarlyUnlessFinished(LATE_FINISH_FRAMES);
}

void RewardedListener::OnRewardedVideoExpired() {
    EndLater(RewardedOutcome::Expired);
}

void RewardedListener::OnRewardedVideoClicked() {}

void RewardedListener::FollowOn(const RewardedListener& earlier) {
    if (!earlier.shown_ && earlier.earlierClosedUnwatched_ != nullptr) {
        // `earlier` never came on screen: the last show is still the one before it.
        earlier_ = earlier.earlier_;
        earlierClosedUnwatched_ = earlier.earlierClosedUnwatched_;
        return;
    }
    earlier_ = std::const_pointer_cast<RewardedListener>(earlier.shared_from_this());
    earlierClosedUnwatched_ = earlier.closedUnwatched_;
}

bool RewardedListener::WaitsForLateFinish() const {
    return !outcome_ && *closedUnwatched_ && !finishReported_;
}

void RewardedListener::TakeFinish() {
    finishReported_ = true;
    EndLater(RewardedOutcome::Finished);
}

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
