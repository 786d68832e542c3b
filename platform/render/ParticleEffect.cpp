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

void ParticleEffect::SetBurst(ParticleBurst burst) {
    burst.count = std::clamp(burst.count, 0, MaxBurstCount);
    burst.lifetime = std::isfinite(burst.lifetime) ? std::max(burst.lifetime, kShortestLifetime) : 1.0f;
    burst.speedVariation = std::clamp(burst.speedVariation, 0.0f, 1.0f);
    burst_ = std::move(burst);
}

void ParticleEffect::Emit(int count) {
    const Vec3 origin = transform().position();
    const float halfSpread = burst_.spreadDegrees * 0.5f;
    const std::size_t room = MaxLiveParticles - std::min(particles_.size(), MaxLiveParticles);
    count = static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(std::max(count, 0)), room));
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
    played_ = played_ || count > 0;
}

void ParticleEffect::Simulate(float seconds) {
    if (!(seconds > 0.0f)) {
        return;
    }
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity = particle.velocity + burst_.gravity * seconds;
        particle.position = particle.position + particle.velocity * seconds;
        const float life = std::clamp(particle.age / particle.lifetime, 0.0f, 1.0f);
        particle.size = burst_.size * (1.0f + (burst_.endSizeFactor - 1.0f) * life);
        particle.color = burst_.color;
        particle.color.a = burst_.color.a * (1.0f - life);
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleEffect::OnFirstFrame() {
    if (playOnStart_) {
        Play();
    }
}

void ParticleEffect::OnUpdate() {
    Simulate(Time::DeltaTime());
    if (destroyWhenDone_ && played_ && particles_.empty()) {
        gameObject().scene().Destroy(gameObject());
    }
}

}  // namespace Platform
