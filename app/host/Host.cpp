#include "app/host/Host.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>

#include "app/host/FramePacer.h"
#include "app/host/Letterbox.h"
#include "app/host/RunFolders.h"
#include "app/host/StopSignal.h"
#include "app/input/InputDispatcher.h"
#include "app/input/InputScript.h"
#include "app/sdl/Video.h"
#include "app/sdl/WindowEvents.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/ads/SimulatedAdOverlay.h"
#include "platform/audio/MixerAudioBackend.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/engine/Engine.h"
#include "platform/input/BackKey.h"
#include "platform/input/PointerInput.h"
#include "platform/links/HeadlessLinks.h"
#include "platform/links/SdlLinks.h"
#include "platform/prefs/FilePreferences.h"
#include "platform/render/OverlayStack.h"
#include "platform/render/sdl/SceneRenderer.h"
#include "platform/render/sdl/SoftwareTarget.h"
#include "platform/share/InGameShareSheet.h"
#include "platform/share/SdlClipboard.h"
#include "platform/share/ShareSheetOverlay.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Screen.h"

namespace App {
namespace {

using Clock = std::chrono::steady_clock;

constexpr float kHeadlessFrameSeconds = 1.0f / 60.0f;
constexpr std::chrono::nanoseconds kHeadlessFrameInterval{16'666'667};
// Adverts are drawn over every other overlay.
constexpr int kAdOverlayOrder = 1000;
// The share sheet is over the game's screen, under a full-screen advert.
constexpr int kShareSheetOverlayOrder = 900;
// Without a player, a full-screen advert closes by itself after this long.
constexpr double kUnattendedAdvertSeconds = 2.0;

// The program's own word to its user, on standard error: not the engine's
// log, which the game switches off.
void TellUser(const std::string& message) {
    std::fprintf(stderr, "zindara: %s\n", message.c_str());
}

// Makes `game` (a part of the letterboxed `view`) the game's screen; the
// overlays are drawn on the whole view.
void ApplyScreen(const Letterbox& view, const Letterbox& game, Platform::OverlayStack& overlays) {
    Platform::UI::Screen::SetSize(game.width, game.height);
    // A desktop window has no notch or rounded corners: all of it is safe.
    Platform::UI::Screen::SetSafeArea({0.0f, 0.0f, static_cast<float>(Platform::UI::Screen::width()),
                                       static_cast<float>(Platform::UI::Screen::height())});
    overlays.SetDisplay({static_cast<float>(view.width), static_cast<float>(view.height)},
                        {static_cast<float>(game.x - view.x),
                         static_cast<float>((view.y + view.height) - (game.y + game.height))});
}

Platform::SimulatedAdTiming AdTiming(const HostOptions& options) {
    Platform::SimulatedAdTiming timing;
    if (options.headless && !options.scriptFile) {
        timing.autoCloseSeconds = kUnattendedAdvertSeconds;
    }
    return timing;
}

// A run without a window starts no desktop programs.
std::shared_ptr<Platform::ExternalLinks> MakeLinks(const HostOptions& options) {
    if (options.headless) {
        return std::make_shared<Platform::HeadlessLinks>();
    }
    return std::make_shared<Platform::SdlLinks>();
}

std::shared_ptr<Platform::AudioBackend> MakeAudio(const HostOptions& options) {
    if (options.headless) {
        return std::make_shared<Platform::RecordingAudioBackend>();
    }
    return std::make_shared<Platform::MixerAudioBackend>();
}

// Where frames are drawn: the window, or (headless, for a screenshot) a
// picture in memory; and the renderer, when anything is drawn at all.
struct Output {
    std::optional<Sdl::Video> video;
    std::optional<Sdl::WindowEvents> windowEvents;
    std::optional<Platform::Sdl::SoftwareTarget> offscreen;
    std::optional<Platform::Sdl::SceneRenderer> renderer;
    // Where the portrait layout sits in the window (or the picture), and the
    // part of it the game's screen takes: all of it, or what a banner's strip
    // leaves while one shows.
    Letterbox view;
    Letterbox game;

    SDL_Renderer& target() const { return video ? video->renderer() : offscreen->renderer(); }

    // Draws a frame: black bars where the view leaves the window uncovered,
    // the scene in the game's part of the view and the overlays over all of it.
    void Draw(const Platform::Scene& scene, const Platform::OverlayStack& overlays) {
        SDL_Renderer& drawTo = target();
        SDL_RenderSetViewport(&drawTo, nullptr);
        SDL_SetRenderDrawColor(&drawTo, 0, 0, 0, 255);
        SDL_RenderClear(&drawTo);
        const SDL_Rect gameArea{game.x, game.y, game.width, game.height};
        SDL_RenderSetViewport(&drawTo, &gameArea);
        renderer->Draw(scene);
        const SDL_Rect viewArea{view.x, view.y, view.width, view.height};
        SDL_RenderSetViewport(&drawTo, &viewArea);
        renderer->DrawOverlays(overlays, {static_cast<float>(view.width), static_cast<float>(view.height)});
    }

    // Saves the window's picture as it was last drawn, bars and all.
    void SaveScreenshot(const std::filesystem::path& file) {
        SDL_RenderSetViewport(&target(), nullptr);
        Platform::Sdl::SaveScreenshot(target(), file.string());
    }
};

// Opens the output first of all, so that a missing display or font is told
// before anything is started or written.
std::unique_ptr<Output> OpenOutput(const HostOptions& options, const std::filesystem::path& assets) {
    auto output = std::make_unique<Output>();
    if (!options.headless) {
        output->video.emplace(Sdl::WindowSettings{"Zindara", options.width, options.height, true});
        output->windowEvents.emplace(*output->video);
        const Sdl::PixelSize size = output->video->outputSize();
        output->view = Letterbox::Fit(size.width, size.height);
    } else {
        output->view = Letterbox::Fit(options.width, options.height);
    }
    output->game = output->view;
    Platform::UI::Screen::SetSize(output->game.width, output->game.height);
    if (output->video || options.screenshotFile) {
        Platform::Sdl::RendererAssets rendererAssets{assets / "sprites", Platform::FindDejaVuSans()};
        if (!output->video) {
            output->offscreen.emplace(options.width, options.height);
        }
        output->renderer.emplace(output->target(), std::move(rendererAssets));
    }
    return output;
}

// Everything one run holds, made in the order each needs the others and
// torn down in reverse, with the game and the scene first: the game's
// teardown may still touch any service, and the saves it makes land in the
// store before the store is flushed.
class Session {
public:
    explicit Session(const HostOptions& options)
        : options_(options),
          script_(options.scriptFile ? InputScript::Load(*options.scriptFile) : InputScript{}),
          assets_(ExistingAssetsFolder(options)),
          output_(OpenOutput(options, assets_)),
          video_(output_->video),
          preferences_(WritableSavesFolder(options)),
          audio_(MakeAudio(options)),
          adNetwork_(std::make_shared<Platform::SimulatedAdNetwork>(engine_, AdTiming(options))),
          adOverlay_(
              overlays_.Add(std::make_shared<Platform::SimulatedAdOverlay>(adNetwork_), kAdOverlayOrder)),
          links_(MakeLinks(options)),
          shareSheet_(std::make_shared<Platform::InGameShareSheet>(engine_.queue(), links_,
                                                                   Platform::CopyToSdlClipboard, backKey_)),
          shareSheetOverlay_(overlays_.Add(std::make_shared<Platform::ShareSheetOverlay>(shareSheet_),
                                           kShareSheetOverlayOrder)),
          pointer_(engine_, events_, overlays_),
          input_(engine_, pointer_, events_, backKey_, TellUser) {
        LayOut(output_->view);
        if (options.frames && script_.lastFrame() > *options.frames) {
            TellUser("the script has events up to frame " + std::to_string(script_.lastFrame()) +
                     ", after the run's last frame " + std::to_string(*options.frames));
        }
    }

    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    ~Session() { EndGame(); }

    void StartGame(const GameFactory& makeGame) {
        const GameServices services{engine_, preferences_, adNetwork_, audio_, backKey_,
                                    links_,  shareSheet_,  overlays_,  assets_};
        game_ = makeGame(services);
        if (video_) {
            video_->SetVSync(engine_.settings().vSyncCount > 0);
        }
    }

    RunSummary Loop(const StopSignal& stop) {
        RunSummary summary;
        FramePacer pacer;
        std::optional<Clock::time_point> previousStart;
        while (true) {
            if (stop.Requested()) {
                summary.reason = StopReason::Signal;
                break;
            }
            if (options_.frames && summary.frames >= *options_.frames) {
                summary.reason = StopReason::FramesDone;
                break;
            }
            const Clock::time_point start = Clock::now();
            if (output_->windowEvents) {
                Sdl::WindowReport report = output_->windowEvents->Poll();
                if (report.quit) {
                    summary.reason = StopReason::WindowClosed;
                    break;
                }
                if (report.resized) {
                    const Sdl::PixelSize size = video_->outputSize();
                    LayOut(Letterbox::Fit(size.width, size.height));
                }
                for (InputEvent& event : report.input) {
                    input_.Post(std::move(event));
                }
            }
            const int frame = engine_.clock().frameCount + 1;
            for (const ScriptEvent& scripted : script_.EventsAt(frame)) {
                input_.Post(scripted.event);
            }

            float seconds = kHeadlessFrameSeconds;
            if (video_ && previousStart) {
                seconds = std::chrono::duration<float>(start - *previousStart).count();
            }
            previousStart = start;
            // A banner shown or hidden in the last frame moves the game's screen now.
            LayOut(output_->view);
            engine_.Step(seconds);
            ++summary.frames;

            if (video_) {
                output_->Draw(engine_.scene(), overlays_);
                video_->SetVSync(engine_.settings().vSyncCount > 0);
                video_->Present();
            }
            const Clock::time_point workDone = Clock::now();
            if (video_) {
                pacer.Wait(FrameInterval(engine_.settings(), video_->refreshRate()));
            } else if (!options_.frames) {
                pacer.Wait(kHeadlessFrameInterval);
            }
            if (options_.reportFrameTimes) {
                summary.times.Record(workDone - start, Clock::now() - start);
            }
        }
        summary.frameFailures = engine_.frameFailureCount();
        return summary;
    }

    // Draws the scene as the last frame left it and saves it as a PNG.
    void SaveScreenshot(const std::filesystem::path& file) {
        output_->Draw(engine_.scene(), overlays_);
        output_->SaveScreenshot(file);
    }

    // Ends the game, tears the scene down and writes the saves.
    void Finish() {
        EndGame();
        if (!preferences_.Flush()) {
            throw HostError("the saves could not be written to " + preferences_.FilePath().string());
        }
    }

private:
    // Lays the game's screen out in `view`, leaving room for a banner strip
    // while one shows, as a phone does beside its banner view. Only a change
    // moves anything.
    void LayOut(const Letterbox& view) {
        const std::optional<Platform::AdOverlay> banner = adNetwork_->Banner();
        const Letterbox game =
            view.LeavingRoomFor(banner ? std::optional<Platform::Rect>(banner->area) : std::nullopt);
        if (laidOut_ && view == output_->view && game == output_->game) {
            return;
        }
        laidOut_ = true;
        output_->view = view;
        output_->game = game;
        ApplyScreen(view, game, overlays_);
        input_.SetView(game);
    }

    void EndGame() {
        game_.reset();
        engine_.scene().Clear();
    }

    const HostOptions& options_;
    const InputScript script_;
    const std::filesystem::path assets_;
    const std::unique_ptr<Output> output_;
    std::optional<Sdl::Video>& video_;
    Platform::Engine engine_;
    Platform::FilePreferences preferences_;
    std::shared_ptr<Platform::AudioBackend> audio_;
    std::shared_ptr<Platform::SimulatedAdNetwork> adNetwork_;
    Platform::OverlayStack overlays_;
    Platform::Registration adOverlay_;
    Platform::BackKey backKey_;
    std::shared_ptr<Platform::ExternalLinks> links_;
    std::shared_ptr<Platform::InGameShareSheet> shareSheet_;
    Platform::Registration shareSheetOverlay_;
    Platform::UI::EventSystem events_;
    Platform::PointerInput pointer_;
    InputDispatcher input_;
    std::unique_ptr<HostedGame> game_;
    bool laidOut_ = false;
};

}  // namespace

RunSummary Run(const HostOptions& options, const GameFactory& makeGame) {
    // The program ends through its own teardown on these signals, so SDL must not take them.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    const StopSignal stop;
    Session session(options);
    session.StartGame(makeGame);
    RunSummary summary = session.Loop(stop);
    if (options.screenshotFile) {
        session.SaveScreenshot(*options.screenshotFile);
    }
    session.Finish();
    return summary;
}

}  // namespace App
