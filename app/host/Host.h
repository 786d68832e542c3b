#pragma once

#include <cstddef>
#include <stdexcept>

#include "app/host/FrameTimes.h"
#include "app/host/HostOptions.h"
#include "app/host/HostedGame.h"

namespace App {

// The run could not start or end as it should (a folder it needs is missing
// or cannot be written; the saves could not be written).
class HostError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// There is no assets folder where the run looks for one.
class AssetsNotFoundError : public HostError {
public:
    using HostError::HostError;
};

// Why a run ended.
enum class StopReason { FramesDone, WindowClosed, Signal };

struct RunSummary {
    StopReason reason = StopReason::FramesDone;
    // Frames the engine stepped.
    int frames = 0;
    // Exceptions from per-frame work that the engine reported and went past.
    std::size_t frameFailures = 0;
    // The frames' times, when the options ask for a report; empty otherwise.
    FrameTimes times;
};

// Runs the game made by `makeGame` as `options` say, until the frames are
// done, the window closes, or SIGINT or SIGTERM arrives; then saves the
// screenshot if one was asked for, destroys the game, tears the scene down
// and flushes the saves, in that order (also when the game throws).
//
// Each frame: the window's input and the script's events for the frame are
// queued for the engine's input phase, the engine steps once, the scene is
// drawn and presented (window mode), and the frame is paced to the engine's
// settings (target frame rate, vertical sync). Headless frames are 1/60 s
// long; they run as fast as they go when a frame count is given.
//
// Throws AssetsNotFoundError, before anything starts, when the assets folder
// (AssetsDirectoryOf) is not there, NoDisplayError (app/sdl/Video.h) when a
// window is asked for and there is no display, ScriptError for a bad script,
// FontNotFoundError or RenderError when drawing cannot be set up, HostError
// before the game starts when the saves folder cannot hold the saves (see
// RunFolders.h) and when the saves cannot be written at the end, and whatever
// the game's set-up throws (per-frame failures are counted in the summary
// instead).
RunSummary Run(const HostOptions& options, const GameFactory& makeGame);

}  // namespace App
