#pragma once

#include <optional>
#include <string>

#include "platform/math/Vector.h"

namespace Platform {

// One advert on screen, as the simulated ad network shows it: what a renderer
// draws and where a press lands. Areas are in screen units: (0, 0) is the
// bottom-left corner of the screen and (1, 1) the top-right.
struct AdOverlay {
    enum class Kind { Banner, Interstitial, RewardedVideo };

    Kind kind = Kind::Banner;
    Rect area;
    // The text to draw on the advert.
    std::string label;
    // Where the player closes a full-screen advert; banners have none.
    std::optional<Rect> closeButton;
    // A rewarded video's seconds still to watch before the reward; 0 once earned.
    double secondsLeft = 0.0;
    // A rewarded video watched to the end.
    bool rewardEarned = false;
};

}  // namespace Platform
