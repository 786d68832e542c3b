#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "framework/core/signals/SignalsManager.h"
#include "framework/core/systems/SystemsExtensions.h"
#include "game/core/gameplay/ComponentTypes.h"
#include "game/core/gameplay/Entity.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/di/SignalBus.h"
#include "platform/engine/GameObject.h"
#include "support/EngineFixture.h"
#include "support/game/ObjectTemplateFromData.h"

namespace GameplayTesting {

// A fresh engine, an empty registry of systems, a signal bus, and objects built
// from scene-file data with the game's component types (plus "AudioSource" on a
// recording backend, and the object templates that tests put in `templates`).
class GameplayTest : public Support::EngineTest {
protected:
    GameplayTest() {
        Modules::Systems::SystemsExtensions::Clear();
        Gameplay::ComponentReadContext context;
        context.loadTemplate = [this](std::string_view path) {
            const auto found = templates.find(std::string(path));
            if (found == templates.end()) {
                throw std::invalid_argument("no template at " + std::string(path));
            }
            return found->second;
        };
        Gameplay::RegisterComponentTypes(types.Registrar(), std::move(context));
        types.Add("AudioSource", [this](Platform::GameObject& object, const Gameplay::ComponentData&) {
            object.AddComponent<Platform::AudioSource>(audioBackend);
        });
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
