/*
 * Runs pretend adverts on a clock: a frame hook passes unscaled time to Advance, which counts down
 * loads, video length and automatic closing. Each kind has a slot that goes from Loading to
 * Loaded; a full-screen advert goes on to Showing and starts loading again once closed, while a
 * banner stays Loaded and has its own visible flag. All of this lives in State, and the public
 * methods check their input and change it. Initialize has to come before anything can load.
 * Outcomes are posted to the main-thread queue for the listener, while the overlays are worked out
 * afresh from the current state whenever asked for.
 */
#include "platform/ads/SimulatedAdNetwork.h"

#include <string>
#include <utility>

#include "platform/engine/Log.h"

namespace Platform {

namespace {

// Screen geometry of the overlays, in screen units.
constexpr float kBannerThickness = 0.08f;
constexpr float kSideBannerThickness = 0.15f;
// Rectangles are fractions of the screen with y growing upwards: a top banner starts at 1 - 0.08 =
// 0.92.
constexpr Rect kFullScreen{0.0f, 0.0f, 1.0f, 1.0f};
// Near the top right corner: x from 0.86 to 0.98, y from 0.89 to 0.97. The same rectangle is drawn
// and tested for presses.
constexpr Rect kCloseButton{0.86f, 0.89f, 0.12f, 0.08f};

// The default case is the bottom strip, so a style with no case of its own lands there too.
Rect BannerArea(int style) {
    switch (style) {
        case ShowStyle::BannerTop:
            return {0.0f, 1.0f - kBannerThickness, 1.0f, kBannerThickness};
        case ShowStyle::BannerLeft:
            return {0.0f, 0.0f, kSideBannerThickness, 1.0f};
        case ShowStyle::BannerRight:
            return {1.0f - kSideBannerThickness, 0.0f, kSideBannerThickness, 1.0f};
        default:
            return {0.0f, 0.0f, 1.0f, kBannerThickness};
    }
}

// Showing is reached by full-screen kinds only. A visible banner keeps Loaded, which lets it move
// to another edge or come back after Hide without a new load.
enum class Stage { Idle, Loading, Loaded, Showing };

// One kind of advert on its way from loading to the screen.
struct Slot {
    Stage stage = Stage::Idle;
    // Counts down only while the stage is Loading; may end at zero or just below.
    double secondsToLoad = 0.0;
};

// At most one full-screen advert is up at a time, so one value is enough for both kinds.
enum class Screen { None, Interstitial, RewardedVideo };

}  // namespace

class SimulatedAdNetwork::State {
public:
    State(MainThreadQueue& queue, SimulatedAdTiming timing) : queue_(queue), timing_(std::move(timing)) {}

    MainThreadQueue& queue_;
    SimulatedAdTiming timing_;
    AdLogLevel logLevel_ = AdLogLevel::None;
    bool testing_ = false;
    bool muteVideos_ = false;
    bool initialized_ = false;
    // The kinds accepted by Initialize; StartLoading leaves every other kind Idle.
    int adTypes_ = 0;

    std::shared_ptr<BannerAdListener> bannerListener_;
    std::shared_ptr<InterstitialAdListener> interstitialListener_;
    std::shared_ptr<RewardedVideoAdListener> rewardedListener_;

    Slot banner_;
    Slot interstitial_;
    Slot rewarded_;
    bool bannerVisible_ = false;
    // Keeps its value while the banner is hidden; it counts only together with bannerVisible_.
    int bannerStyle_ = ShowStyle::BannerBottom;

    Screen screen_ = Screen::None;
    double videoSecondsLeft_ = 0.0;
    // Set by Advance when the video runs out and cleared by the next rewarded show, so it still
    // holds the last video's result while that video closes.
    bool rewardEarned_ = false;
    // Empty means no closing timer is running: either none is configured, or the rewarded video on
    // screen has not been watched to the end.
    std::optional<double> autoCloseLeft_;

    // Hands a report to the listener registered now, through the main-thread queue.
    template <class Listener, class Call>
    void Report(const std::shared_ptr<Listener>& listener, Call call) {
        // The lambda holds its own shared pointer, so the listener lives until the report runs,
        // and a report posted before a listener was replaced still goes to the old one. With no
        // listener the report is dropped, not kept for a later one.
        if (listener != nullptr) {
            queue_.Post([listener, call = std::move(call)] { call(*listener); });
        }
    }

    void Debug(const std::string& message) const {
        // Compares levels by order, so the enumerators must go from quiet to talkative.
        if (logLevel_ >= AdLogLevel::Debug) {
            Log::Info("Ads: " + message);
        }
    }
    void Verbose(const std::string& message) const {
        if (logLevel_ >= AdLogLevel::Verbose) {
            Log::Info("Ads: " + message);
        }
    }

    std::string Label(std::string_view kind) const { return (testing_ ? "Test " : "") + std::string(kind); }

    // Also the way back to the start for a used or dropped advert. Before Initialize, or for a
    // kind it did not accept, the slot turns Idle and no amount of time will load it.
    void StartLoading(Slot& slot, int adType) {
        if (initialized_ && (adTypes_ & adType) != 0) {
            slot = {Stage::Loading, timing_.loadSeconds};
        } else {
            slot = {};
        }
    }

    // With 1.5 seconds to load and steps of 0.5, the slot goes to 1.0, then 0.5, then 0.0 and is
    // loaded on the third step. Time beyond zero is not carried over.
    void AdvanceLoading(Slot& slot, double seconds, std::string_view kind) {
        if (slot.stage != Stage::Loading) {
            return;
        }
        slot.secondsToLoad -= seconds;
        if (slot.secondsToLoad > 0.0) {
            return;
        }
        FinishLoading(slot, kind);
    }

    void FinishLoading(Slot& slot, std::string_view kind) {
        slot.stage = Stage::Loaded;
        Debug(std::string(kind) + " loaded");
        // The kind is told by the slot's address, so callers must pass the State member itself; a
        // copy would be reported as a rewarded video.
        if (&slot == &banner_) {
            Report(bannerListener_, [height = timing_.bannerHeight](BannerAdListener& listener) {
                listener.OnBannerLoaded(height, false);
            });
        } else if (&slot == &interstitial_) {
            Report(interstitialListener_,
                   [](InterstitialAdListener& listener) { listener.OnInterstitialLoaded(false); });
        } else {
            Report(rewardedListener_,
                   [](RewardedVideoAdListener& listener) { listener.OnRewardedVideoLoaded(false); });
        }
    }

    // Loading moves before the full-screen part, so an advert that closes in this call starts its
    // next load countdown with the following call.
    void Advance(double seconds) {
        AdvanceLoading(banner_, seconds, "banner");
        AdvanceLoading(interstitial_, seconds, "interstitial");
        AdvanceLoading(rewarded_, seconds, "rewarded video");

        // One call either runs the video or runs the closing timer. A 5 second video in steps of 2
        // goes 3, 1, -1: the third call clamps to 0 and earns the reward, and the closing timer
        // first ticks on the fourth.
        if (screen_ == Screen::RewardedVideo && !rewardEarned_) {
            videoSecondsLeft_ -= seconds;
            if (videoSecondsLeft_ <= 0.0) {
                videoSecondsLeft_ = 0.0;
                rewardEarned_ = true;
                // Copies an optional: with no automatic close set, this stays empty and the video
                // waits for a press.
                autoCloseLeft_ = timing_.autoCloseSeconds;
                Debug("rewarded video watched to the end");
                Report(rewardedListener_, [amount = timing_.rewardAmount, currency = timing_.rewardCurrency](
                                              RewardedVideoAdListener& listener) {
                    listener.OnRewardedVideoFinished(amount, currency);
                });
            }
        } else if (screen_ != Screen::None && autoCloseLeft_) {
            *autoCloseLeft_ -= seconds;
            if (*autoCloseLeft_ <= 0.0) {
                CloseFullScreen();
            }
        }
    }

    // A refusal changes no state: a loaded advert refused because another is on screen stays
    // loaded and can be shown later.
    void ShowFullScreen(Screen screen) {
        const bool interstitial = screen == Screen::Interstitial;
        Slot& slot = interstitial ? interstitial_ : rewarded_;
        if (slot.stage != Stage::Loaded || screen_ != Screen::None) {
            Debug(std::string(interstitial ? "interstitial" : "rewarded video") + " cannot show now");
            if (interstitial) {
                Report(interstitialListener_,
                       [](InterstitialAdListener& listener) { listener.OnInterstitialShowFailed(); });
            } else {
                Report(rewardedListener_,
                       [](RewardedVideoAdListener& listener) { listener.OnRewardedVideoShowFailed(); });
            }
            return;
        }
        // Leaving Loaded makes IsLoaded false for this kind until a new advert has loaded after
        // the close.
        slot.stage = Stage::Showing;
        screen_ = screen;
        if (interstitial) {
            autoCloseLeft_ = timing_.autoCloseSeconds;
            Report(interstitialListener_,
                   [](InterstitialAdListener& listener) { listener.OnInterstitialShown(); });
        } else {
            // No closing timer before the reward, or the video could shut itself unwatched;
            // Advance starts it when the reward is earned.
            autoCloseLeft_.reset();
            videoSecondsLeft_ = timing_.rewardedVideoSeconds;
            // Left true from an earlier video, this would send Advance straight to the closing
            // branch and the new video would never count down.
            rewardEarned_ = false;
            Report(rewardedListener_,
                   [](RewardedVideoAdListener& listener) { listener.OnRewardedVideoShown(); });
        }
        Debug(std::string(interstitial ? "interstitial" : "rewarded video") + " shown");
    }

    void ShowBanner(int style) {
        if (banner_.stage != Stage::Loaded) {
            Debug("banner cannot show now");
            Report(bannerListener_, [](BannerAdListener& listener) { listener.OnBannerShowFailed(); });
            return;
        }
        // Asking for the edge it already occupies gives no second shown report; after Hide the
        // same style does report again.
        if (bannerVisible_ && bannerStyle_ == style) {
            return;
        }
        bannerVisible_ = true;
        bannerStyle_ = style;
        Debug("banner shown");
        Report(bannerListener_, [](BannerAdListener& listener) { listener.OnBannerShown(); });
    }

    // Shared by the close button, PressClose and the closing timer, so each of them reports the
    // close and starts the next load in the same way.
    void CloseFullScreen() {
        // Clears the screen while remembering what was on it; with nothing on screen neither
        // branch below runs.
        const Screen closing = std::exchange(screen_, Screen::None);
        autoCloseLeft_.reset();
        if (closing == Screen::Interstitial) {
            Debug("interstitial closed");
            Report(interstitialListener_,
                   [](InterstitialAdListener& listener) { listener.OnInterstitialClosed(); });
            StartLoading(interstitial_, AdTypeFlags::Interstitial);
        } else if (closing == Screen::RewardedVideo) {
            Debug(rewardEarned_ ? "rewarded video closed after the reward" : "rewarded video closed early");
            // The result is copied into the report, because the report runs later and the next
            // rewarded show resets rewardEarned_.
            Report(rewardedListener_, [finished = rewardEarned_](RewardedVideoAdListener& listener) {
                listener.OnRewardedVideoClosed(finished);
            });
            StartLoading(rewarded_, AdTypeFlags::RewardedVideo);
        }
    }

    std::optional<AdOverlay> BannerOverlay() const {
        if (!bannerVisible_) {
            return std::nullopt;
        }
        // The label is built at each call, so a change of test mode shows on a banner already up.
        return AdOverlay{
            AdOverlay::Kind::Banner, BannerArea(bannerStyle_), Label("banner"), std::nullopt, 0.0, false};
    }

    std::optional<AdOverlay> FullScreenOverlay() const {
        switch (screen_) {
            case Screen::Interstitial:
                return AdOverlay{AdOverlay::Kind::Interstitial,
                                 kFullScreen,
                                 Label("interstitial"),
                                 kCloseButton,
                                 0.0,
                                 false};
            case Screen::RewardedVideo:
                return AdOverlay{AdOverlay::Kind::RewardedVideo,
                                 kFullScreen,
                                 Label("rewarded video"),
                                 kCloseButton,
                                 videoSecondsLeft_,
                                 rewardEarned_};
            case Screen::None:
                break;
        }
        return std::nullopt;
    }
};

// The hook goes in within the body, once state_ exists, because it calls Advance, which uses
// state_. It captures this, so the object must stay at its address.
SimulatedAdNetwork::SimulatedAdNetwork(Engine& engine, SimulatedAdTiming timing)
    : engine_(engine), state_(std::make_unique<State>(engine.queue(), std::move(timing))) {
    // Adverts keep their own time: the game's time scale does not slow them.
    hook_ = engine_.AddFrameHook(FramePhase::Input,
                                 [this](float, float unscaledDeltaTime) { Advance(unscaledDeltaTime); });
}

SimulatedAdNetwork::~SimulatedAdNetwork() {
    // Must happen before state_ is destroyed, or the next frame would call into a dead object.
    // Reports already queued hold only the listener and copied values, so they do not need the
    // network.
    engine_.RemoveFrameHook(hook_);
}

void SimulatedAdNetwork::SetLogLevel(AdLogLevel level) {
    // Stored before logging, so the new level decides whether this very change is logged.
    state_->logLevel_ = level;
    state_->Verbose("log level " + std::to_string(static_cast<int>(level)));
}

void SimulatedAdNetwork::SetTesting(bool testing) {
    state_->testing_ = testing;
    state_->Verbose(std::string("test mode ") + (testing ? "on" : "off"));
}

void SimulatedAdNetwork::MuteVideosIfCallsMuted(bool mute) {
    // Kept only to be read back; it does not alter the adverts' pacing or overlays.
    state_->muteVideos_ = mute;
    state_->Verbose(std::string("videos muted while calls are muted: ") + (mute ? "yes" : "no"));
}

void SimulatedAdNetwork::Initialize(std::string_view appKey, int adTypes) {
    State& state = *state_;
    if (state.initialized_) {
        Log::Warning("Ads: the ad network was initialised already; the second initialisation is ignored");
        return;
    }
    // Returns before initialized_ is set, so a later call with a key still works.
    if (appKey.empty()) {
        Log::Warning("Ads: the ad network needs an app key to initialise; no advert will load");
        return;
    }
    // This flag and adTypes_ must be set before the StartLoading calls, which read both and would
    // otherwise leave the slots Idle.
    state.initialized_ = true;
    state.adTypes_ = adTypes & AdTypeFlags::All;
    state.StartLoading(state.banner_, AdTypeFlags::Banner);
    state.StartLoading(state.interstitial_, AdTypeFlags::Interstitial);
    state.StartLoading(state.rewarded_, AdTypeFlags::RewardedVideo);
    state.Debug("initialised for ad types " + std::to_string(state.adTypes_) +
                (state.testing_ ? " in test mode" : ""));
    // The first banner comes with the network: the screen shown at start asks for
    // it in the same frame.
    if (state.banner_.stage == Stage::Loading) {
        // Cuts short the wait that StartLoading has just set. The loaded report goes to the
        // listener registered at this moment, so a banner listener set after Initialize misses it.
        state.FinishLoading(state.banner_, "banner");
    }
}

void SimulatedAdNetwork::SetBannerListener(std::shared_ptr<BannerAdListener> listener) {
    state_->bannerListener_ = std::move(listener);
    state_->Verbose("banner listener registered");
}

void SimulatedAdNetwork::SetInterstitialListener(std::shared_ptr<InterstitialAdListener> listener) {
    state_->interstitialListener_ = std::move(listener);
    state_->Verbose("interstitial listener registered");
}

void SimulatedAdNetwork::SetRewardedVideoListener(std::shared_ptr<RewardedVideoAdListener> listener) {
    state_->rewardedListener_ = std::move(listener);
    state_->Verbose("rewarded video listener registered");
}

// True only when every kind asked for is loaded: asking for the interstitial and the rewarded
// video together gives false while one of them is still loading. A visible banner still counts as
// loaded.
bool SimulatedAdNetwork::IsLoaded(int adTypes) const {
    const State& state = *state_;
    if (adTypes == 0 || (adTypes & AdTypeFlags::Mrec) != 0 || (adTypes & ~AdTypeFlags::All) != 0) {
        return false;
    }
    // A kind that was not asked for passes, which is why zero is refused above: it would otherwise
    // come out true.
    const auto loaded = [&](int flag, const Slot& slot) {
        return (adTypes & flag) == 0 || slot.stage == Stage::Loaded;
    };
    return loaded(AdTypeFlags::Banner, state.banner_) &&
           loaded(AdTypeFlags::Interstitial, state.interstitial_) &&
           loaded(AdTypeFlags::RewardedVideo, state.rewarded_);
}

// Before Initialize the slots are Idle, so a known style ends in a show-failed report. An unknown
// style gives a warning and no report.
void SimulatedAdNetwork::Show(int showStyle) {
    State& state = *state_;
    state.Verbose("show style " + std::to_string(showStyle));
    if (showStyle == ShowStyle::Interstitial) {
        state.ShowFullScreen(Screen::Interstitial);
    } else if (showStyle == ShowStyle::RewardedVideo) {
        state.ShowFullScreen(Screen::RewardedVideo);
    } else if (ShowStyle::IsBanner(showStyle)) {
        state.ShowBanner(showStyle);
    } else {
        Log::Warning("Ads: there is no show style " + std::to_string(showStyle) + "; nothing is shown");
    }
}

// Acts on the banner alone; full-screen bits change nothing. The slot stays Loaded, so a later
// Show needs no wait.
void SimulatedAdNetwork::Hide(int adTypes) {
    State& state = *state_;
    state.Verbose("hide ad types " + std::to_string(adTypes));
    if ((adTypes & AdTypeFlags::Banner) != 0 && state.bannerVisible_) {
        state.bannerVisible_ = false;
        state.Debug("banner hidden");
    }
}

void SimulatedAdNetwork::Destroy(int adTypes) {
    State& state = *state_;
    state.Verbose("destroy ad types " + std::to_string(adTypes));
    // A banner reloads from any stage and waits the full loadSeconds, even if it was halfway
    // through loading; only Initialize gives one at once.
    if ((adTypes & AdTypeFlags::Banner) != 0) {
        state.bannerVisible_ = false;
        state.StartLoading(state.banner_, AdTypeFlags::Banner);
    }
    // A full-screen advert on screen plays on; a loaded one is dropped for a new one.
    if ((adTypes & AdTypeFlags::Interstitial) != 0 && state.interstitial_.stage == Stage::Loaded) {
        state.StartLoading(state.interstitial_, AdTypeFlags::Interstitial);
    }
    if ((adTypes & AdTypeFlags::RewardedVideo) != 0 && state.rewarded_.stage == Stage::Loaded) {
        state.StartLoading(state.rewarded_, AdTypeFlags::RewardedVideo);
    }
}

std::vector<AdOverlay> SimulatedAdNetwork::Overlays() const {
    std::vector<AdOverlay> overlays;
    if (auto banner = Banner()) {
        overlays.push_back(std::move(*banner));
    }
    if (auto fullScreen = FullScreen()) {
        overlays.push_back(std::move(*fullScreen));
    }
    return overlays;
}

std::optional<AdOverlay> SimulatedAdNetwork::Banner() const {
    return state_->BannerOverlay();
}

std::optional<AdOverlay> SimulatedAdNetwork::FullScreen() const {
    return state_->FullScreenOverlay();
}

// The full-screen advert is tested first and hides the banner from presses: with an interstitial
// up, (0.5, 0.95) counts as its click even over a top banner, while (0.9, 0.9) hits the close
// button.
bool SimulatedAdNetwork::Press(Vec2 point) {
    State& state = *state_;
    if (auto fullScreen = state.FullScreenOverlay()) {
        if (fullScreen->closeButton && fullScreen->closeButton->Contains(point)) {
            state.CloseFullScreen();
        } else if (fullScreen->kind == AdOverlay::Kind::Interstitial) {
            state.Report(state.interstitialListener_,
                         [](InterstitialAdListener& listener) { listener.OnInterstitialClicked(); });
        } else {
            state.Report(state.rewardedListener_,
                         [](RewardedVideoAdListener& listener) { listener.OnRewardedVideoClicked(); });
        }
        return true;
    }
    if (auto banner = state.BannerOverlay(); banner && banner->area.Contains(point)) {
        state.Report(state.bannerListener_, [](BannerAdListener& listener) { listener.OnBannerClicked(); });
        return true;
    }
    return false;
}

bool SimulatedAdNetwork::PressClose() {
    if (state_->screen_ == Screen::None) {
        return false;
    }
    // Closing a video before its end is allowed; the close is then reported as not finished.
    state_->CloseFullScreen();
    return true;
}

bool SimulatedAdNetwork::initialized() const {
    return state_->initialized_;
}

bool SimulatedAdNetwork::testing() const {
    return state_->testing_;
}

bool SimulatedAdNetwork::mutesVideosIfCallsMuted() const {
    return state_->muteVideos_;
}

// Time passed here by hand adds to what the frame hook passes.
void SimulatedAdNetwork::Advance(double seconds) {
    state_->Advance(seconds);
}

}  // namespace Platform
