#pragma once

#include <filesystem>
#include <functional>
#include <memory>

namespace Platform {
class AdNetwork;
class AudioBackend;
class BackKey;
class Engine;
class ExternalLinks;
class OverlayStack;
class Preferences;
class ShareSheet;
}  // namespace Platform

namespace App {

// What the program hands a game when it starts it: the engine to build the
// scene on, and this run's platform services. The program makes them all,
// keeps them alive until the game is gone, and finds what it draws (the main
// camera, the canvases) in the engine's scene.
struct GameServices {
    Platform::Engine& engine;
    // The saves, in the data folder of this run; flushed after the game is gone.
    Platform::Preferences& preferences;
    // Reports reach their listeners through the engine's main-thread queue.
    std::shared_ptr<Platform::AdNetwork> adNetwork;
    // The sound output the scene's audio sources play through (silent headless).
    std::shared_ptr<Platform::AudioBackend> audio;
    // The device's back key (Escape): screens offer their back actions here.
    Platform::BackKey& backKey;
    // Web and e-mail links, checked, to the desktop's opener (refused headless).
    std::shared_ptr<Platform::ExternalLinks> links;
    // The share sheet, drawn over the scene; results come through the main-thread queue.
    std::shared_ptr<Platform::ShareSheet> shareSheet;
    // Drawn over the scene; the adverts and the share sheet are on it already.
    Platform::OverlayStack& overlays;
    // The editor-made data: settings assets, sprites, sounds.
    std::filesystem::path assetsFolder;
};

// A game running in the program. The program makes it once the services
// exist, steps the engine every frame, and at the end destroys it before it
// tears the scene down: the destructor is where the game ends its run (the
// container's dispose hooks, which save).
class HostedGame {
public:
    virtual ~HostedGame() = default;

protected:
    HostedGame() = default;
};

// Builds the game's scene on the engine and gives the running game.
using GameFactory = std::function<std::unique_ptr<HostedGame>(const GameServices& services)>;

}  // namespace App
