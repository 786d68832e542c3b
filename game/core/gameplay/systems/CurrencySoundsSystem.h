#pragma once

#include "framework/core/loop/IUpdatable.h"
#include "framework/core/systems/System.h"
#include "framework/services/audio/AudioManager.h"
#include "game/core/gameplay/components/CurrencyComponent.h"
#include "game/core/gameplay/components/SoundComponent.h"
#include "platform/di/Types.h"

namespace Gameplay {

// Plays the tap sound of every entity whose tap paid out this frame, once per
// entity and frame, on the entity's own audio source.
class CurrencySoundsSystem : public Modules::Systems::System<CurrencyComponent, SoundComponent>,
                             public Modules::Loop::IUpdatable {
public:
    using Interfaces = Platform::DI::Types<Modules::Loop::IUpdatable>;
    using Dependencies = Platform::DI::Types<Modules::Audio::AudioManager&>;

    explicit CurrencySoundsSystem(Modules::Audio::AudioManager& audioManager);

    // Plays the sounds; an entity whose source is missing stays silent. The audio
    // manager's errors (a key the audio settings lack) reach the caller.
    // `deltaTime` is not used.
    void Update(float deltaTime) override;

private:
    Modules::Audio::AudioManager& audioManager_;
};

}  // namespace Gameplay
