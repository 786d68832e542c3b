#pragma once

#include <filesystem>
#include <memory>

namespace Platform {
class AdNetwork;
class AudioBackend;
class Engine;
class Preferences;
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
    // The editor-made data: settings assets, remote defaults, scene and window templates, sounds.
    std::filesystem::path assetsFolder;
};

}  // namespace Game
