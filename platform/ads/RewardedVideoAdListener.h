#pragma once

#include <string>

namespace Platform {

// Receives the ad network's reports about rewarded videos.
class RewardedVideoAdListener {
public:
    virtual ~RewardedVideoAdListener() = default;

    // A rewarded video is ready; `isPrecache` for a cheaper stand-by advert.
    virtual void OnRewardedVideoLoaded(bool isPrecache) = 0;
    virtual void OnRewardedVideoFailedToLoad() = 0;
    virtual void OnRewardedVideoShowFailed() = 0;
    virtual void OnRewardedVideoShown() = 0;
    // The player watched to the end and earned the reward the network names.
    virtual void OnRewardedVideoFinished(double amount, std::string currency) = 0;
    // The video left the screen; `finished` tells whether it was watched to the end.
    virtual void OnRewardedVideoClosed(bool finished) = 0;
    // The loaded video went stale and was dropped.
    virtual void OnRewardedVideoExpired() = 0;
    virtual void OnRewardedVideoClicked() = 0;

protected:
    RewardedVideoAdListener() = default;
    RewardedVideoAdListener(const RewardedVideoAdListener&) = default;
    RewardedVideoAdListener& operator=(const RewardedVideoAdListener&) = default;
};

}  // namespace Platform
