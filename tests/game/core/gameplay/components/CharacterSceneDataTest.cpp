// The tappable character as the shipped scene file describes it.

#include <gtest/gtest.h>

#include "framework/core/systems/System.h"
#include "game/core/common/keys/CommonKeys.h"
#include "game/core/gameplay/GameplayTest.h"
#include "game/core/gameplay/components/ActivityComponent.h"
#include "game/core/gameplay/components/ClickComponent.h"
#include "game/core/gameplay/components/CurrencyComponent.h"
#include "game/core/gameplay/components/Entity.h"
#include "game/core/gameplay/components/IdentityComponent.h"
#include "game/core/gameplay/components/IdentityConstants.h"
#include "game/core/gameplay/components/PunchComponent.h"
#include "game/core/gameplay/components/SoundComponent.h"
#include "game/core/gameplay/components/VFXComponent.h"

namespace {

using namespace Gameplay;
using Common::Keys::CommonKeys;
using Items::Currency::Data::CurrencyData;
using Items::Currency::Data::ResourceData;

constexpr const char* kCharacterFile = "scenes/character.json";

class CharacterSceneDataTest : public GameplayTesting::GameplayTest {};

// Lists are checked for size with ASSERT before they are indexed, so that a scene file with a
// missing entry ends the test instead of reading past the end of the vector.
TEST_F(CharacterSceneDataTest, ATapCostsOneEnergyAndGrantsACoinAndAnExperiencePoint) {
    const auto& currency = Get<CurrencyComponent>(SpawnAsset(kCharacterFile));

    // The flag gates only the currency list. The click system pays `resourcesToRemove` even when
    // it is false, so the energy cost still applies.
    EXPECT_FALSE(currency.shouldRemoveCurrency());
    ASSERT_EQ(currency.resourcesToRemove().size(), 1u);
    EXPECT_EQ(currency.resourcesToRemove()[0].key, CommonKeys::EnergyKey);
    EXPECT_EQ(currency.resourcesToRemove()[0].amount.value, 1.0f);

    EXPECT_TRUE(currency.shouldAddCurrency());
    ASSERT_EQ(currency.currenciesToAdd().size(), 2u);
    // The order is part of the expectation: gains are granted as stored, so the coin's change and
    // signal come before those of the experience point.
    EXPECT_EQ(currency.currenciesToAdd()[0], CurrencyData(CommonKeys::CoinKey, 1.0f));
    EXPECT_EQ(currency.currenciesToAdd()[1], CurrencyData(CommonKeys::ExperienceKey, 1.0f));
    EXPECT_FALSE(currency.shouldAddResource());
}

TEST_F(CharacterSceneDataTest, TheCharacterCarriesItsFeedbackAndIdentity) {
    auto& character = SpawnAsset(kCharacterFile);

    EXPECT_EQ(Get<Entity>(character).Key(), IdentityConstants::POBBEL_ID);
    EXPECT_EQ(Get<IdentityComponent>(character).ID(), IdentityConstants::POBBEL_ID);
    EXPECT_NE(character.GetComponent<ClickComponent>(), nullptr);
    EXPECT_NE(character.GetComponent<ActivityComponent>(), nullptr);

    const auto& punch = Get<PunchComponent>(character);
    // The file stores a path, not a pointer. Getting the character's own transform back shows that
    // the path resolved to the object that carries the component.
    EXPECT_EQ(punch.PunchTransform(), &character.transform());
    EXPECT_GT(punch.Duration(), 0.0f);
    // Only the sign is checked here and for the duration, which leaves the strength of the punch
    // free to be tuned in the scene file.
    EXPECT_GT(punch.Vibrato(), 0);

    // The tap sound is one the shipped audio settings list.
    const auto& sound = Get<SoundComponent>(character);
    EXPECT_EQ(sound.Source(), character.GetComponent<Platform::AudioSource>());
    const auto audioSettings = ReadAsset("settings/AudiosSettings.json");
    bool listed = false;
    for (const auto& entry : audioSettings.at("Sounds")) {
        listed = listed || entry.at("SoundKey").get<Modules::Common::Key>() == sound.SoundKey();
    }
    EXPECT_TRUE(listed);

    const Platform::ObjectTemplate* effect = Get<VFXComponent>(character).VFXTemplate();
    ASSERT_NE(effect, nullptr);
    // `TapFrameTest` counts spawned effects by this name, so renaming the template means changing
    // that count too.
    EXPECT_EQ(effect->name, "TapParticles");
}

TEST_F(CharacterSceneDataTest, TheCharacterJoinsASystemOverTheTapsComponentsInItsFirstFrame) {
    // No members are needed, because the test only reads which entities the two component types
    // match.
    struct TapSystem : Modules::Systems::System<ClickComponent, CurrencyComponent> {};
    auto system = Modules::Systems::MakeSystem<TapSystem>();
    SpawnAsset(kCharacterFile);
    // Spawning alone does not register the entity. It joins in the frame that `Step` runs, so a
    // system sees nothing of a new object before then.
    EXPECT_TRUE(system->archetypes().empty());
    Step();
    EXPECT_EQ(system->archetypes().size(), 1u);
}

}  // namespace
