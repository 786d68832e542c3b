#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ads/AdNetwork.h"
#include "platform/ads/AdOverlay.h"
#include "platform/engine/Engine.h"
#include "platform/math/Vector.h"

namespace Platform {

// How the simulated network paces its adverts, in unscaled seconds of the engine
// clock (adverts run while the game is paused).
struct SimulatedAdTiming {
    // From initialisation (the interstitial and the rewarded video), and from each
    // show or drop of an advert, until the next advert of that kind is ready. The
    // first banner is ready as soon as the network is initialised, so a screen
    // that asks for one at start shows it.
    double loadSeconds = 1.5;
    // How long a rewarded video runs before its reward is earned.
    double rewardedVideoSeconds = 5.0;
    // When set, a full-screen advert closes by itself this long after it could
    // first be closed with a reward (an interstitial: once shown; a rewarded video:
    // once watched), for runs without a player. Unset: it waits for the close button.
    std::optional<double> autoCloseSeconds;
    // The banner's height in pixels, as the loaded report gives it.
    int bannerHeight = 50;
    // The reward a watched video reports.
    double rewardAmount = 1.0;
    std::string rewardCurrency = "reward";
};

// An ad network that serves made-up adverts in the game's own window: a banner
// strip at the requested edge, an interstitial with a close button, a rewarded
// video with a countdown. It keeps the screen state for the renderer to draw and
// takes the player's presses. Every report reaches its listener through the
// engine's main-thread queue, never inside the call that caused it. The engine
// must outlive the network.
class SimulatedAdNetwork : public AdNetwork {
public:
    explicit SimulatedAdNetwork(Engine& engine, SimulatedAdTiming timing = {});
    ~SimulatedAdNetwork() override;
    SimulatedAdNetwork(const SimulatedAdNetwork&) = delete;
    SimulatedAdNetwork& operator=(const SimulatedAdNetwork&) = delete;

    void SetLogLevel(AdLogLevel level) override;
    void SetTesting(bool testing) override;
    void MuteVideosIfCallsMuted(bool mute) override;
    // An empty app key is refused with a warning: nothing will load. The first
    // banner is loaded at once (its loaded report goes through the queue).
    void Initialize(std::string_view appKey, int adTypes) override;
    void SetBannerListener(std::shared_ptr<BannerAdListener> listener) override;
    void SetInterstitialListener(std::shared_ptr<InterstitialAdListener> listener) override;
    void SetRewardedVideoListener(std::shared_ptr<RewardedVideoAdListener> listener) override;
    // Medium rectangles are never served.
    bool IsLoaded(int adTypes) const override;
    // A full-screen advert shows only while no other is on screen; a banner shown
    // again moves to the new edge.
    void Show(int showStyle) override;
    void Hide(int adTypes) override;
    void Destroy(int adTypes) override;

    // What is on screen, in drawing order: the banner under a full-screen advert.
    std::vector<AdOverlay> Overlays() const;
    std::optional<AdOverlay> Banner() const;
    // The interstitial or rewarded video on screen, if any.
    std::optional<AdOverlay> FullScreen() const;

    // A press at `point` (screen units): on a close button it closes that advert,
    // elsewhere on an advert it counts as a click. True when an advert took the
    // press; a full-screen advert takes every press.
    bool Press(Vec2 point);
    // Presses the close button of the full-screen advert. False when none is shown.
    bool PressClose();

    bool initialized() const;
    bool testing() const;
    bool mutesVideosIfCallsMuted() const;

    // Advances the adverts by `seconds`; the engine does this once per frame.
    void Advance(double seconds);

private:
    class State;
    Engine& engine_;
    Engine::HookId hook_;
    std::unique_ptr<State> state_;
};

}  // namespace Platform
