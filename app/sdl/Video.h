#pragma once

#include <stdexcept>
#include <string>

#include "platform/render/sdl/SdlHandles.h"

namespace App::Sdl {

// There is no display to open a window on: none is named (no DISPLAY or
// WAYLAND_DISPLAY), the video system would not start, or the display named
// cannot be reached and SDL fell back to a driver that shows no window (one
// that SDL_VIDEODRIVER asks for by name is trusted).
class NoDisplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A window could not be made for some other reason.
class VideoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct WindowSettings {
    std::string title = "Zindara";
    int width = 540;
    int height = 960;
    bool vsync = true;
};

// Output size in pixels.
struct PixelSize {
    int width = 0;
    int height = 0;
    friend bool operator==(PixelSize, PixelSize) = default;
};

// The SDL video system started, and one resizable window with its
// accelerated renderer (a software one where there is none). Everything is
// shut down again, in reverse, when it goes.
class Video {
public:
    // Throws NoDisplayError when there is no display, VideoError when the
    // window or the renderer cannot be made.
    explicit Video(const WindowSettings& settings);
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video();

    SDL_Window& window() const { return *window_; }
    // Draws into the window; what it drew shows at Present.
    SDL_Renderer& renderer() const { return *renderer_; }
    void Present() const { SDL_RenderPresent(renderer_.get()); }

    // The renderer's size in pixels (more than the window's on high-density screens).
    PixelSize outputSize() const;
    // Output pixels per window point, for turning mouse positions into pixels.
    float pixelDensity() const;
    // The display's refresh rate; 0 when it does not say.
    double refreshRate() const;

    // Turns waiting for the vertical blank on present on or off.
    void SetVSync(bool on);
    bool vsync() const { return vsync_; }

    // The renderer's driver name (opengl, software, ...).
    std::string rendererName() const;

private:
    struct Subsystems;
    std::unique_ptr<Subsystems> subsystems_;
    Platform::Sdl::WindowPtr window_;
    Platform::Sdl::RendererPtr renderer_;
    bool vsync_ = false;
};

}  // namespace App::Sdl
