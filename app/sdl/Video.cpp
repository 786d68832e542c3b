#include "app/sdl/Video.h"

#include <cstdlib>
#include <string_view>

namespace App::Sdl {
namespace {

bool HasValue(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

// Whether SDL_VIDEODRIVER names `driver` among its comma-separated choices.
bool AskedFor(std::string_view driver) {
    const char* value = std::getenv("SDL_VIDEODRIVER");
    std::string_view choices = value != nullptr ? value : "";
    while (!choices.empty()) {
        const std::size_t comma = choices.find(',');
        if (choices.substr(0, comma) == driver) {
            return true;
        }
        choices = comma == std::string_view::npos ? std::string_view{} : choices.substr(comma + 1);
    }
    return false;
}

// Drivers that start without a display and show nothing anyone can see.
bool ShowsNoWindow(std::string_view driver) {
    return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

std::string DisplayNamed() {
    std::string named;
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        if (HasValue(name)) {
            named += std::string(named.empty() ? "" : ", ") + name + "=" + std::getenv(name);
        }
    }
    return named.empty() ? "none named" : named;
}

std::string SdlError() {
    const char* error = SDL_GetError();
    return error != nullptr && *error != '\0' ? error : "no reason given";
}

}  // namespace

// The video system is shut down only if it was started here.
struct Video::Subsystems {
    bool video = false;

    ~Subsystems() {
        if (video) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        }
    }
};

Video::Video(const WindowSettings& settings) : subsystems_(std::make_unique<Subsystems>()) {
    // An explicit driver (x11, wayland, offscreen) is trusted; otherwise a
    // display must be named, or SDL would fall back to a driver that shows nothing.
    if (!HasValue("SDL_VIDEODRIVER") && !HasValue("DISPLAY") && !HasValue("WAYLAND_DISPLAY")) {
        throw NoDisplayError("no display found (neither DISPLAY nor WAYLAND_DISPLAY is set)");
    }
    // The program handles SIGINT and SIGTERM itself, so that it ends through its teardown.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        throw NoDisplayError("the video system did not start: " + SdlError());
    }
    subsystems_->video = true;
    // With the display unreachable SDL falls back to a driver that draws
    // into memory: the run would go on with no window to be seen.
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string_view driverName = driver != nullptr ? driver : "";
    if (ShowsNoWindow(driverName) && !AskedFor(driverName)) {
        throw NoDisplayError("cannot reach the display (" + DisplayNamed() + "): SDL fell back to its " +
                             std::string(driverName) + " driver, which shows no window");
    }

    window_.reset(SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   settings.width, settings.height,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window_) {
        throw VideoError("cannot open a window: " + SdlError());
    }
    const Uint32 vsyncFlag = settings.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED | vsyncFlag));
    if (!renderer_) {
        renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE | vsyncFlag));
    }
    if (!renderer_) {
        throw VideoError("cannot make a renderer for the window: " + SdlError());
    }
    vsync_ = settings.vsync;
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
}

Video::~Video() = default;

PixelSize Video::outputSize() const {
    PixelSize size;
    if (SDL_GetRendererOutputSize(renderer_.get(), &size.width, &size.height) != 0) {
        SDL_GetWindowSize(window_.get(), &size.width, &size.height);
    }
    return size;
}

float Video::pixelDensity() const {
    int pointsWide = 0;
    int pointsHigh = 0;
    SDL_GetWindowSize(window_.get(), &pointsWide, &pointsHigh);
    const PixelSize pixels = outputSize();
    return pointsWide > 0 ? static_cast<float>(pixels.width) / static_cast<float>(pointsWide) : 1.0f;
}

double Video::refreshRate() const {
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(window_.get());
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) {
        return 0.0;
    }
    return mode.refresh_rate;
}

void Video::SetVSync(bool on) {
    if (on != vsync_ && SDL_RenderSetVSync(renderer_.get(), on ? 1 : 0) == 0) {
        vsync_ = on;
    }
}

std::string Video::rendererName() const {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_.get(), &info) != 0 || info.name == nullptr) {
        return "unknown";
    }
    return info.name;
}

}  // namespace App::Sdl
