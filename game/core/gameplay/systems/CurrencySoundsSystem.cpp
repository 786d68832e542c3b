/*
 * Each update walks the entities holding both components, and those whose currency component
 * reports a payout have their sound key and source handed to the audio manager.
 */
#include "game/core/gameplay/systems/CurrencySoundsSystem.h"

namespace Gameplay {

CurrencySoundsSystem::CurrencySoundsSystem(Modules::Audio::AudioManager& audioManager)
    : audioManager_(audioManager) {}

void CurrencySoundsSystem::Update(float /*deltaTime*/) {
    for (const auto& [currency, sound] : archetypes()) {
        if (!currency.CurrencyAdded()) {
            continue;
        }
        if (Platform::AudioSource* source = sound.Source()) {
            audioManager_.PlaySound(sound.SoundKey(), *source);
        }
    }
}

}  // namespace Gameplay
