/*
 * Throws bursts of particles into one vector and steps them there until they outlive their
 * lifetime. The first frame may play a burst, and each update simulates before it decides whether
 * the object can go. SetBurst brings the lifetime into range, which Simulate relies on when it
 * divides by it.
 */
#include "platform/render/ParticleEffect.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"

namespace Platform {
namespace {

constexpr float kShortestLifetime = 0.001f;

}  // namespace

std::shared_ptr<Component> ParticleEffect::NewOfSameClass() const {
    return std::make_shared<ParticleEffect>();
}

// The burst is taken as it is, since the source holds either the defaults or what SetBurst let
// through. `played_` is not copied, so a copy that destroys itself waits for a burst of its own.
void ParticleEffect::CopyFrom(const Component& source, const Counterpart& /*counterpart*/) {
    const auto& effect = static_cast<const ParticleEffect&>(source);
    burst_ = effect.burst_;
    playOnStart_ = effect.playOnStart_;
    destroyWhenDone_ = effect.destroyWhenDone_;
    SetSortingOrder(effect.sortingOrder());
}

void ParticleEffect::SetBurst(ParticleBurst burst) {
    burst.count = std::clamp(burst.count, 0, MaxBurstCount);
    // A NaN would pass through std::max, and an endless life would keep particles forever, so both
    // become one second.
    burst.lifetime = std::isfinite(burst.lifetime) ? std::max(burst.lifetime, kShortestLifetime) : 1.0f;
    burst.speedVariation = std::clamp(burst.speedVariation, 0.0f, 1.0f);
    burst_ = std::move(burst);
}

void ParticleEffect::Emit(int count) {
    const Vec3 origin = transform().position();
    const float halfSpread = burst_.spreadDegrees * 0.5f;
    // The inner min keeps this unsigned subtraction from wrapping. With 49990 alive, a burst of 12
    // throws 10.
    const std::size_t room = MaxLiveParticles - std::min(particles_.size(), MaxLiveParticles);
    count = static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(std::max(count, 0)), room));
    // Room for the whole burst at once, still growing by doubling over repeated bursts.
    const std::size_t needed = particles_.size() + static_cast<std::size_t>(count);
    if (needed > particles_.capacity()) {
        particles_.reserve(std::max(needed, 2 * particles_.capacity()));
    }
    for (int i = 0; i < count; ++i) {
        const float degrees = burst_.directionDegrees + Random::Range(-halfSpread, halfSpread);
        const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
        const float speed =
            burst_.speed * (1.0f + Random::Range(-burst_.speedVariation, burst_.speedVariation));
        Particle particle;
        particle.position = {origin.x, origin.y};
        particle.velocity = {std::cos(radians) * speed, std::sin(radians) * speed};
        particle.lifetime = burst_.lifetime;
        particle.size = burst_.size;
        particle.color = burst_.color;
        particles_.push_back(particle);
    }
    // Throwing nothing does not count as played, so `destroyWhenDone_` goes on waiting for a real
    // burst.
    played_ = played_ || count > 0;
}

void ParticleEffect::Simulate(float seconds) {
    if (!(seconds > 0.0f)) {
        return;
    }
    // The burst's values are read once: the loop writes floats, which the
    // compiler would otherwise have to assume may change them.
    const Vec2 pull = burst_.gravity * seconds;
    // Size, colour and gravity come from the present burst, so SetBurst also changes particles in
    // the air; their lifetimes stay as thrown.
    const float size = burst_.size;
    const float sizeChange = burst_.endSizeFactor - 1.0f;
    const Color color = burst_.color;
    // Particles thrown together share their age and life, so the values that
    // follow from those alone are worked out once for each run of them.
    bool anyDone = false;
    // No age is negative, so the first particle never matches and the values are worked out for
    // it.
    float runAge = -1.0f;
    float runLifetime = -1.0f;
    float runSize = size;
    float runAlpha = color.a;
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity = particle.velocity + pull;
        particle.position = particle.position + particle.velocity * seconds;
        if (particle.age != runAge || particle.lifetime != runLifetime) {
            runAge = particle.age;
            runLifetime = particle.lifetime;
            const float life = std::clamp(particle.age / particle.lifetime, 0.0f, 1.0f);
            // Halfway through life, size 0.3 with an end factor of 0.5 gives 0.3 * 0.75 = 0.225,
            // and the alpha is halved.
            runSize = size * (1.0f + sizeChange * life);
            runAlpha = color.a * (1.0f - life);
            anyDone = anyDone || particle.age >= particle.lifetime;
        }
        particle.size = runSize;
        particle.color = color;
        particle.color.a = runAlpha;
    }
    if (anyDone) {
        std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    }
}

void ParticleEffect::OnFirstFrame() {
    if (playOnStart_) {
        Play();
    }
}

void ParticleEffect::OnUpdate() {
    Simulate(Time::DeltaTime());
    // Tested after the step, so Destroy is called in the same update that drops the last particle.
    if (destroyWhenDone_ && played_ && particles_.empty()) {
        gameObject().scene().Destroy(gameObject());
    }
}

}  // namespace Platform
