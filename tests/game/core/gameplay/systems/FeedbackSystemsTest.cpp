/*
 * Checks what a payout sets off on a character: a punch of its scale, an effect object at the tap
 * point and a sound. PaidTap stores the tap in ClickComponent and invokes the CurrencyAdded
 * trigger, UpdateSystems lets the three systems react to it in the same frame, and Step then moves
 * the engine on so that tweens and delayed clean-ups progress. Results are read back from the
 * scene, the tween driver and the audio backend. A test has to create the systems and set
 * `character` before it uses the tap, update and punch helpers.
 */
#include <gtest/gtest.h>

#include <memory>

#include "framework/core/systems/System.h"
#include "game/core/gameplay/GameplayTest.h"
#include "game/core/gameplay/components/ClickComponent.h"
#include "game/core/gameplay/components/CurrencyComponent.h"
#include "game/core/gameplay/components/PunchComponent.h"
#include "game/core/gameplay/components/SoundComponent.h"
#include "game/core/gameplay/systems/CurrencyPunchSystem.h"
#include "game/core/gameplay/systems/CurrencySoundsSystem.h"
#include "game/core/gameplay/systems/CurrencyVFXSystem.h"
#include "platform/tween/TweenDriver.h"

namespace {

using namespace Gameplay;
using Modules::Systems::MakeSystem;
using Platform::Vec3;

// The local scale of 2 is the resting value that the punch tests compare against, and the template
// path has to match the key registered in the fixture's constructor.
constexpr const char* kCharacter = R"({"name": "Pobbel", "localScale": {"x": 2, "y": 2, "z": 2},
    "components": [
        {"type": "AudioSource"},
        {"type": "ClickComponent"},
        {"type": "CurrencyComponent"},
        {"type": "PunchComponent", "PunchTransform": "", "Scale": {"x": 0.5, "y": 0.5, "z": 0},
         "Duration": 0.4, "Vibrato": 6, "Elasticity": 0.8},
        {"type": "SoundComponent", "SoundKey": {"id": 1, "value": 0}, "Source": ""},
        {"type": "VFXComponent", "VFXTemplate": "scene/Sparkles.json"},
        {"type": "Entity", "key": "pobbel"}]})";

// The character with the three feedback systems, driven by hand: a test sets the
// character's payout trigger and runs the systems' update inside the current frame.
class FeedbackSystemsTest : public GameplayTesting::GameplayTest {
protected:
    FeedbackSystemsTest() {
        // The name given here is what EffectCount and EffectAt search for, so the three strings
        // have to change together.
        auto effect = std::make_shared<Platform::ObjectTemplate>();
        effect->name = "Sparkles";
        templates["scene/Sparkles.json"] = effect;

        // Has to exist before MakeSystems, which dereferences the pointer to build the sounds
        // system.
        audioManager = MakeAudioManager();
    }

    // Remembers the spawned object, because PaidTap, punch() and scale() work on `character` and
    // take no object of their own.
    Platform::GameObject& SpawnCharacter() {
        character = &Spawn(kCharacter);
        return *character;
    }

    // May run before or after the character is spawned. A second call replaces the systems of the
    // first, which the loop over both registration orders relies on.
    void MakeSystems() {
        punchSystem = MakeSystem<CurrencyPunchSystem>();
        vfxSystem = MakeSystem<CurrencyVFXSystem>();
        soundsSystem = MakeSystem<CurrencySoundsSystem>(*audioManager);
    }

    // A paid tap at `point` in the current frame, as the click system reports it.
    void PaidTap(Vec3 point = {}) {
        // Passes on x and y alone, so a z given in `point` is dropped. The click is stored before
        // the trigger is invoked, and both are in place by the time a system updates.
        Get<ClickComponent>(*character).OnPointerDown({{0.0f, 0.0f}, {point.x, point.y}});
        Get<CurrencyComponent>(*character).CurrencyAdded().Invoke(0);
    }

    // Keeps the order in which the game's update list holds these three systems: punch, effect,
    // sound.
    void UpdateSystems() {
        punchSystem->Update(kFrame);
        vfxSystem->Update(kFrame);
        soundsSystem->Update(kFrame);
    }

    // Leaves out objects already marked for destruction, which can still be listed in the scene,
    // so an effect stops counting as soon as its clean-up has begun.
    std::size_t EffectCount() {
        std::size_t count = 0;
        for (std::size_t i = 0; i < scene().objectCount(); ++i) {
            const auto& object = scene().GetObjectAt(i);
            count += object.name() == "Sparkles" && !object.IsDestroying() ? 1 : 0;
        }
        return count;
    }
    // Finds an effect by its position among the effects, not among the scene's objects. The name
    // is tested first, so `seen` grows on a match alone: for objects Pobbel, Sparkles, Sparkles
    // and index 1, the first effect compares 0 and raises `seen` to 1, and the second is returned.
    // Too large an index throws, which fails the test in place of returning a bad reference.
    Platform::GameObject& EffectAt(std::size_t index) {
        std::size_t seen = 0;
        for (std::size_t i = 0; i < scene().objectCount(); ++i) {
            auto& object = scene().GetObjectAt(i);
            if (object.name() == "Sparkles" && seen++ == index) {
                return object;
            }
        }
        throw std::out_of_range("no such effect");
    }

    PunchComponent& punch() { return Get<PunchComponent>(*character); }
    Vec3 scale() { return character->transform().localScale(); }

    Platform::Tweening::TweenDriver tweens{engine};
    // Declared ahead of soundsSystem, so it is destroyed after the system that was built with it.
    std::unique_ptr<Modules::Audio::AudioManager> audioManager;
    std::unique_ptr<CurrencyPunchSystem> punchSystem;
    std::unique_ptr<CurrencyVFXSystem> vfxSystem;
    std::unique_ptr<CurrencySoundsSystem> soundsSystem;
    // Does not own the object. It is null until a character is spawned, and clearing the scene
    // leaves it stale until the next SpawnCharacter.
    Platform::GameObject* character = nullptr;
};

// Runs the same checks for both orders. The scene and the static system registry are emptied
// before each pass, so an archetype count of 1 cannot include the character of the pass before.
// The streamed flag names the failing order.
TEST_F(FeedbackSystemsTest, EachSystemTakesTheCharacterWhicheverRegistersFirst) {
    for (const bool systemsFirst : {true, false}) {
        scene().Clear();
        Modules::Systems::SystemsExtensions::Clear();
        if (systemsFirst) {
            MakeSystems();
        }
        SpawnCharacter();
        Step();
        if (!systemsFirst) {
            MakeSystems();
        }
        EXPECT_EQ(punchSystem->archetypes().size(), 1u) << systemsFirst;
        EXPECT_EQ(vfxSystem->archetypes().size(), 1u) << systemsFirst;
        EXPECT_EQ(soundsSystem->archetypes().size(), 1u) << systemsFirst;
        EXPECT_EQ(punch().CachedScale(), (Vec3{2.0f, 2.0f, 2.0f})) << systemsFirst;
    }
}

TEST_F(FeedbackSystemsTest, AFrameWithoutAPayoutStartsNoFeedback) {
    MakeSystems();
    SpawnCharacter();
    Step();
    // The tap reaches the click component, but CurrencyAdded is not invoked. This shows that the
    // payout, not the click, is what starts the feedback.
    Get<ClickComponent>(*character).OnPointerDown({});
    UpdateSystems();
    EXPECT_EQ(tweens.activeCount(), 0u);
    EXPECT_EQ(EffectCount(), 0u);
    EXPECT_TRUE(audioBackend->Plays().empty());
}

TEST_F(FeedbackSystemsTest, APayoutPlaysOnePunchOneEffectAndOneSoundHoweverOftenTheTriggerWasSet) {
    MakeSystems();
    SpawnCharacter();
    Step();
    PaidTap();
    Get<CurrencyComponent>(*character).CurrencyAdded().Invoke(0);  // a second gain of the same tap
    UpdateSystems();

    EXPECT_TRUE(punch().PunchTween().IsActive());
    EXPECT_EQ(EffectCount(), 1u);
    ASSERT_EQ(audioBackend->Plays().size(), 1u);
    EXPECT_EQ(audioBackend->Plays()[0].clip, Platform::AudioClip("sounds/tap.wav"));
    // The sound has to use the voice of the character's own AudioSource, not just play the right
    // clip.
    EXPECT_EQ(audioBackend->Plays()[0].voice, Get<Platform::AudioSource>(*character).voice());
    // The delayed clean-up of the effect and the punch.
    EXPECT_EQ(tweens.activeCount(), 2u);
}

TEST_F(FeedbackSystemsTest, ThePunchShakesTheScaleAndEndsOnTheCachedScale) {
    MakeSystems();
    SpawnCharacter();
    Step();
    PaidTap();
    UpdateSystems();
    // Three frames land in the middle of the 0.4 s punch, where the scale has left 2. The 30
    // frames after that carry it past its end.
    Step(3);
    EXPECT_NE(scale(), (Vec3{2.0f, 2.0f, 2.0f}));
    Step(30);
    EXPECT_FALSE(punch().PunchTween().IsActive());
    EXPECT_EQ(scale(), (Vec3{2.0f, 2.0f, 2.0f}));
}

TEST_F(FeedbackSystemsTest, ANewPunchFirstCompletesTheRunningOne) {
    MakeSystems();
    SpawnCharacter();
    Step();
    PaidTap();
    UpdateSystems();
    // A copy of the handle, taken before the second payout replaces the component's tween, so the
    // old tween can still be queried afterwards.
    const Platform::Tweening::Tween first = punch().PunchTween();
    Step(3);
    ASSERT_NE(scale(), (Vec3{2.0f, 2.0f, 2.0f}));

    // The completion puts the cached scale back, which tells it from a plain kill.
    punch().SetCachedScale({3.0f, 3.0f, 3.0f});
    PaidTap();
    UpdateSystems();
    // No frame passes between the update and these checks, so the new tween has not yet moved the
    // scale, and an exact 3 comes from completing the first.
    EXPECT_FALSE(first.IsActive());
    EXPECT_EQ(scale(), (Vec3{3.0f, 3.0f, 3.0f}));
    EXPECT_TRUE(punch().PunchTween().IsActive());
    EXPECT_FALSE(punch().PunchTween() == first);
}

TEST_F(FeedbackSystemsTest, ThePunchDiesWithItsTarget) {
    auto& spawned = Spawn(R"({"components": [{"type": "CurrencyComponent"},
        {"type": "PunchComponent", "PunchTransform": "Body"}, {"type": "Entity"}],
        "children": [{"name": "Body"}]})");
    // This test spawns its own entity, so it sets the pointer that punch() reads by hand.
    this->character = &spawned;
    MakeSystems();
    Step();
    Get<CurrencyComponent>(spawned).CurrencyAdded().Invoke(0);
    punchSystem->Update(kFrame);
    ASSERT_TRUE(punch().PunchTween().IsActive());
    // Destroys the child named Body while the entity with the components lives on. The later
    // payout then meets a PunchComponent whose target is gone, and the update has to pass over it
    // without throwing.
    scene().Destroy(punch().PunchTransform()->gameObject());
    Step();
    EXPECT_FALSE(punch().PunchTween().IsActive());
    Get<CurrencyComponent>(spawned).CurrencyAdded().Invoke(0);
    EXPECT_NO_THROW(punchSystem->Update(kFrame));
}

TEST_F(FeedbackSystemsTest, TheEffectAppearsAtTheTapPointAtTheSceneRoot) {
    MakeSystems();
    SpawnCharacter();
    // Moves the character away from the tap point, so an effect placed at the character or
    // parented to it would fail the checks below.
    character->transform().SetLocalPosition({5.0f, 5.0f, 5.0f});
    Step();
    PaidTap({1.0f, -3.0f, 0.0f});
    UpdateSystems();
    ASSERT_EQ(EffectCount(), 1u);
    auto& effect = EffectAt(0);
    EXPECT_EQ(effect.transform().parent(), nullptr);
    EXPECT_EQ(effect.transform().position(), (Vec3{1.0f, -3.0f, 0.0f}));
}

TEST_F(FeedbackSystemsTest, EffectsOfConsecutiveTapsLiveSideBySideForTheirOwnLifetimeInRealTime) {
    MakeSystems();
    SpawnCharacter();
    // Stops scaled time, so the effects can expire by unscaled time alone. The second tap comes
    // 0.5 s after the first, and the steps place an effect's lifetime above 1.05 s, where the
    // second still lives, and at or below 1.55 s, where the first has gone.
    engine.clock().timeScale = 0.0f;
    Step();
    PaidTap({1.0f, 0.0f, 0.0f});
    UpdateSystems();
    Step(1, 0.5f);
    PaidTap({2.0f, 0.0f, 0.0f});
    UpdateSystems();
    Step(1, 0.5f);
    EXPECT_EQ(EffectCount(), 2u);

    Step(1, 0.55f);  // 1.55 s for the first, 1.05 s for the second
    ASSERT_EQ(EffectCount(), 1u);
    EXPECT_EQ(EffectAt(0).transform().position().x, 2.0f);
    // Brings the second effect to 1.55 s, the age at which the first was already gone.
    Step(1, 0.5f);
    EXPECT_EQ(EffectCount(), 0u);
}

TEST_F(FeedbackSystemsTest, AnEntityWithoutASourceOrTemplateSkipsThatFeedback) {
    // The sound and VFX components are present but name no source and no template, so an update
    // has to cope with the missing references.
    auto& spawned = Spawn(R"({"components": [{"type": "CurrencyComponent"}, {"type": "SoundComponent"},
        {"type": "VFXComponent"}, {"type": "Entity"}]})");
    MakeSystems();
    Step();
    Get<CurrencyComponent>(spawned).CurrencyAdded().Invoke(0);
    EXPECT_NO_THROW(UpdateSystems());
    EXPECT_TRUE(audioBackend->Plays().empty());
    EXPECT_EQ(scene().objectCount(), 2u);  // the audio object and the character
}

}  // namespace
