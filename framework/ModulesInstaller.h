#pragma once

#include <memory>

#include "framework/core/common/settings/ScriptableLibrary.h"
#include "framework/services/ads/AdsSettings.h"
#include "framework/services/audio/AudioContainer.h"
#include "framework/services/audio/AudiosSettings.h"
#include "framework/services/data/DataSettings.h"
#include "framework/services/remote/JsonLibrary.h"
#include "framework/services/remote/RemoteSettings.h"
#include "platform/ads/AdNetwork.h"
#include "platform/di/Installer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/prefs/Preferences.h"

namespace Modules::UI::Windows {
class WindowsContainer;
class WindowsSettings;
}  // namespace Modules::UI::Windows
namespace Modules::UI::Elements {
class UIElementsContainer;
class ElementsSettings;
}  // namespace Modules::UI::Elements
namespace Modules::UI::Views {
class ViewSettings;
}  // namespace Modules::UI::Views

namespace Modules::DI {

// The assets and scene objects the framework's services are handed; the scene
// (the editor) sets them.
struct ModulesSettings {
    // The window templates, and the scene object the windows are made under.
    const UI::Windows::WindowsSettings& windowsSettings;
    UI::Windows::WindowsContainer& windowsContainer;
    // The overlay element templates, and the overlay they are made under.
    const UI::Elements::ElementsSettings& elementsSettings;
    UI::Elements::UIElementsContainer& elementsContainer;
    // The keyed view templates.
    const UI::Views::ViewSettings& viewSettings;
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
    // The remote defaults and how they are loaded.
    std::shared_ptr<const Remote::Settings::JsonLibrary> jsonLibrary;
    std::shared_ptr<const Remote::Settings::RemoteSettings> remoteSettings;
    // How records are saved, and the store they are saved in.
    std::shared_ptr<const Data::Settings::DataSettings> dataSettings;
    Platform::Preferences& preferences;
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
