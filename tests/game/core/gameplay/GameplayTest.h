#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "framework/core/signals/SignalsManager.h"
#include "framework/core/systems/SystemsExtensions.h"
#include "framework/services/audio/AudioContainer.h"
#include "framework/services/audio/AudioManager.h"
#include "game/core/gameplay/components/ComponentTypes.h"
#include "game/core/gameplay/components/Entity.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/di/SignalBus.h"
#include "platform/engine/GameObject.h"
#include "support/EngineFixture.h"
#include "support/SourceDirectory.h"
#include "support/game/ObjectTemplateFromData.h"

namespace GameplayTesting {

// A fresh engine, an empty registry of systems, a signal bus, and objects built
// from scene-file data with the game's component types (plus "AudioSource" on a
// recording backend). Object templates come from `templates` when a test put
// one there, and otherwise from the shipped file under assets/.
class GameplayTest : public Support::EngineTest {
protected:
    GameplayTest() {
        Modules::Systems::SystemsExtensions::Clear();
        Gameplay::ComponentReadContext context;
        context.loadTemplate = [this](std::string_view path) {
            const auto found = templates.find(std::string(path));
            if (found != templates.end()) {
                return found->second;
            }
            auto shipped = std::make_shared<const Platform::ObjectTemplate>(types.Build(ReadAsset(path)));
            templates.emplace(std::string(path), shipped);
            return std::shared_ptr<const Platform::ObjectTemplate>(shipped);
        };
        Gameplay::RegisterComponentTypes(types.Registrar(), std::move(context));
        types.Add("AudioSource", [this](Platform::GameObject& object, const Gameplay::ComponentData&) {
            object.AddComponent<Platform::AudioSource>(audioBackend);
        });
        // The collider, the sprite and the particle renderer of the shipped scene files belong
        // to the program's input and drawing, not to gameplay; here they add nothing.
        types.Add("Collider", [](Platform::GameObject&, const Gameplay::ComponentData&) {});
        types.Add("SpriteRenderer", [](Platform::GameObject&, const Gameplay::ComponentData&) {});
        types.Add("ParticleEffect", [](Platform::GameObject&, const Gameplay::ComponentData&) {});
    }

    // The JSON of the shipped asset file `path`, relative to assets/. Throws
    // std::invalid_argument when there is no such file.
    static Platform::Serialization::Json ReadAsset(std::string_view path) {
        const std::filesystem::path file = Testing::SourceDirectory() / "assets" / path;
        std::ifstream stream(file);
        if (!stream) {
            throw std::invalid_argument("no asset file at " + file.string());
        }
        return Platform::Serialization::Json::parse(stream);
    }

    ~GameplayTest() override {
        scene().Clear();
        Modules::Systems::SystemsExtensions::Clear();
    }

    // Builds the object tree described by `data` at the scene root.
    Platform::GameObject& Spawn(const Platform::Serialization::Json& data) {
        return scene().Instantiate(types.Build(data));
    }
    Platform::GameObject& Spawn(const char* jsonText) {
        return Spawn(Platform::Serialization::Json::parse(jsonText));
    }
    // Builds the shipped scene file `path` (relative to assets/) at the scene root.
    Platform::GameObject& SpawnAsset(std::string_view path) { return Spawn(ReadAsset(path)); }

    // An audio manager over a container object of the scene whose settings list the
    // tap sound {1, 0} as "sounds/tap.wav"; its sources play on the recording backend.
    std::unique_ptr<Modules::Audio::AudioManager> MakeAudioManager() {
        auto& audio = scene().CreateObject("Audio");
        auto& general = audio.AddComponent<Platform::AudioSource>(audioBackend);
        auto& melody = audio.AddComponent<Platform::AudioSource>(audioBackend);
        auto& container = audio.AddComponent<Modules::Audio::AudioContainer>(
            general.GetHandle<Platform::AudioSource>(), melody.GetHandle<Platform::AudioSource>());
        auto settings = std::make_shared<Modules::Audio::AudiosSettings>();
        settings->Sounds = {Modules::Audio::Sound({1, 0}, Platform::AudioClip("sounds/tap.wav"))};
        return std::make_unique<Modules::Audio::AudioManager>(container, settings);
    }

    template <class T>
    static T& Get(Platform::GameObject& object) {
        T* component = object.GetComponent<T>();
        if (component == nullptr) {
            throw std::logic_error("the object carries no such component");
        }
        return *component;
    }

    std::map<std::string, std::shared_ptr<const Platform::ObjectTemplate>> templates;
    std::shared_ptr<Platform::RecordingAudioBackend> audioBackend =
        std::make_shared<Platform::RecordingAudioBackend>();
    Platform::DI::SignalBus signalBus;
    Modules::Signals::SignalsManager signalsManager{signalBus};
    Support::ComponentTypeTable types;
};

}  // namespace GameplayTesting
