#include "platform/render/ParticleEffect.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "support/EngineFixture.h"

namespace {

using Platform::Particle;
using Platform::ParticleBurst;
using Platform::ParticleEffect;

// The particles after one step, each worked out on its own: moved by its
// velocity, its velocity by gravity, its size and alpha from its own age and
// lifetime; those at or past their lifetime dropped, the others in order.
std::vector<Particle> SteppedOneByOne(std::vector<Particle> particles, const ParticleBurst& burst,
                                      float seconds) {
    std::vector<Particle> alive;
    for (Particle particle : particles) {
        particle.age += seconds;
        particle.velocity = particle.velocity + burst.gravity * seconds;
        particle.position = particle.position + particle.velocity * seconds;
        const float life = std::clamp(particle.age / particle.lifetime, 0.0f, 1.0f);
        particle.size = burst.size * (1.0f + (burst.endSizeFactor - 1.0f) * life);
        particle.color = burst.color;
        particle.color.a = burst.color.a * (1.0f - life);
        if (particle.age < particle.lifetime) {
            alive.push_back(particle);
        }
    }
    return alive;
}

class ParticleEffectTest : public Support::EngineTest {
protected:
    ParticleEffect& NewEffect() {
        auto& made = scene().CreateObject("effect").AddComponent<ParticleEffect>();
        made.SetPlayOnStart(false);
        return made;
    }

    // Throws `count` particles that live `lifetime` seconds, with the rest of the burst as it is.
    static void Throw(ParticleEffect& effect, int count, float lifetime) {
        ParticleBurst burst = effect.burst();
        burst.lifetime = lifetime;
        effect.SetBurst(burst);
        effect.Emit(count);
    }

    // One step of `effect`, checked particle by particle against the step worked out on its own.
    static void StepAndCompare(ParticleEffect& effect, float seconds, const std::string& what) {
        const std::vector<Particle> expected = SteppedOneByOne(effect.particles(), effect.burst(), seconds);
        effect.Simulate(seconds);
        const std::vector<Particle>& actual = effect.particles();
        ASSERT_EQ(actual.size(), expected.size()) << what;
        for (std::size_t i = 0; i < actual.size(); ++i) {
            EXPECT_EQ(actual[i].position, expected[i].position) << what << ", particle " << i;
            EXPECT_EQ(actual[i].velocity, expected[i].velocity) << what << ", particle " << i;
            EXPECT_EQ(actual[i].age, expected[i].age) << what << ", particle " << i;
            EXPECT_EQ(actual[i].lifetime, expected[i].lifetime) << what << ", particle " << i;
            EXPECT_EQ(actual[i].size, expected[i].size) << what << ", particle " << i;
            EXPECT_EQ(actual[i].color, expected[i].color) << what << ", particle " << i;
        }
    }
};

TEST_F(ParticleEffectTest, EveryParticleMovesAgesAndFadesByItsOwnAgeAndLifetimeWhateverBurstItCameWith) {
    // Particles thrown together share their age and lifetime: the step works
    // those values out once for each run of them, so the cases mix runs of
    // one and of many, equal ages with different lifetimes, and runs dying
    // at the front, in the middle and at the end of the list.
    struct Case {
        const char* name;
        std::function<void(ParticleEffect&, const std::function<void()>&)> run;
    };
    const Case cases[] = {
        {"one burst through its whole life",
         [](ParticleEffect& effect, const auto& step) {
             Throw(effect, 5, 3 * kFrame);
             for (int i = 0; i < 5; ++i) {
                 step();
             }
         }},
        {"bursts a frame apart, the older dying first",
         [](ParticleEffect& effect, const auto& step) {
             Throw(effect, 3, 2.5f * kFrame);
             step();
             Throw(effect, 4, 2.5f * kFrame);
             for (int i = 0; i < 4; ++i) {
                 step();
             }
         }},
        {"equal ages with lifetimes short, long, short",
         [](ParticleEffect& effect, const auto& step) {
             Throw(effect, 2, 2 * kFrame);
             Throw(effect, 2, 6 * kFrame);
             Throw(effect, 2, 2 * kFrame);
             for (int i = 0; i < 7; ++i) {
                 step();
             }
         }},
        {"single particles, each of its own age, one at a time",
         [](ParticleEffect& effect, const auto& step) {
             for (int i = 0; i < 4; ++i) {
                 Throw(effect, 1, 3 * kFrame);
                 step();
             }
             for (int i = 0; i < 4; ++i) {
                 step();
             }
         }},
        {"the burst's look and gravity changed between steps",
         [](ParticleEffect& effect, const auto& step) {
             Throw(effect, 3, 3 * kFrame);
             step();
             ParticleBurst changed = effect.burst();
             changed.size = 2.0f;
             changed.endSizeFactor = 3.0f;
             changed.gravity = {1.0f, 4.0f};
             changed.color = {0.2f, 0.4f, 0.6f, 0.5f};
             effect.SetBurst(changed);
             Throw(effect, 2, 4 * kFrame);
             for (int i = 0; i < 4; ++i) {
                 step();
             }
         }},
    };
    for (const Case& c : cases) {
        ParticleEffect& effect = NewEffect();
        int steps = 0;
        c.run(effect, [&] {
            StepAndCompare(effect, kFrame, std::string(c.name) + ", step " + std::to_string(++steps));
        });
        EXPECT_FALSE(effect.IsPlaying()) << c.name << ": every particle has died by the end";
    }
}

TEST_F(ParticleEffectTest, AStepOfNoTimeOrOfAnInvalidTimeLeavesTheParticlesAlone) {
    ParticleEffect& effect = NewEffect();
    Throw(effect, 3, 1.0f);
    const std::vector<Particle> before = effect.particles();
    for (const float seconds : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()}) {
        effect.Simulate(seconds);
        ASSERT_EQ(effect.particles().size(), before.size());
        for (std::size_t i = 0; i < before.size(); ++i) {
            EXPECT_EQ(effect.particles()[i].age, before[i].age) << seconds;
            EXPECT_EQ(effect.particles()[i].position, before[i].position) << seconds;
        }
    }
}

}  // namespace
