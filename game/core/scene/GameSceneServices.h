#pragma once

#include <filesystem>
#include <memory>

namespace Platform {
class AdNetwork;
class AudioBackend;
class Engine;
class ExternalLinks;
class Preferences;
class ShareSheet;
}  // namespace Platform

namespace Game {

// What the game's scene is built over: the engine, this run's platform
// services and the editor data. The caller keeps them alive until the scene is
// gone.
struct GameSceneServices {
    Platform::Engine& engine;
    // The saves, flushed by the caller after the scene is gone.
    Platform::Preferences& preferences;
    std::shared_ptr<Platform::AdNetwork> adNetwork;
    // The sound output of the scene's audio sources.
    std::shared_ptr<Platform::AudioBackend> audio;
    // Web and e-mail links opened outside the game, and the share sheet: bound in
    // the root container as Platform::ExternalLinks and Platform::ShareSheet, each
    // only when given (a class that needs a missing one fails the container's start).
    std::shared_ptr<Platform::ExternalLinks> links = nullptr;
    std::shared_ptr<Platform::ShareSheet> shareSheet = nullptr;
    // The editor-made data: settings assets, remote defaults, scene and window templates, sounds.
    std::filesystem::path assetsFolder;
};

}  // namespace Game
