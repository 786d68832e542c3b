#pragma once

#include <memory>

#include "framework/core/common/settings/ScriptableLibrary.h"
#include "framework/services/ads/AdsSettings.h"
#include "framework/services/audio/AudioContainer.h"
#include "framework/services/audio/AudiosSettings.h"
#include "platform/ads/AdNetwork.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/di/Installer.h"
#include "platform/engine/GameObject.h"

namespace Modules::DI {

// The assets and scene objects the framework's services are handed; the scene
// (the editor) sets them.
struct ModulesSettings {
    // The object that receives the update loop's component.
    Platform::GameObject& gameContainer;
    // The library of configuration assets that configuration lookups search.
    const Common::ScriptableLibrary& configurationsSettings;
    // The scene's audio sources and the sounds and melodies by key.
    Audio::AudioContainer& audioContainer;
    std::shared_ptr<const Audio::AudiosSettings> audioSettings;
    // The ad network and its settings; its reports reach the game through the queue.
    std::shared_ptr<const Ads::AdsSettings> adsSettings;
    std::shared_ptr<Platform::AdNetwork> adNetwork;
    Platform::MainThreadQueue& mainThreadQueue;
};

// Binds one instance of each framework service into the root container, in a
// fixed order that the start-up and per-frame orders of the game rely on.
class ModulesInstaller : public Platform::DI::Installer {
public:
    explicit ModulesInstaller(ModulesSettings settings) : settings_(settings) {}

    void InstallBindings(Platform::DI::Container& container) override;

private:
    ModulesSettings settings_;
};

}  // namespace Modules::DI
