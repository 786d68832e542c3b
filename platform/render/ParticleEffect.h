#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Vector.h"
#include "platform/render/WorldRenderer.h"

namespace Platform {

// How one burst of particles looks and moves. Speeds and sizes are in world
// units (per second); angles in degrees, counter-clockwise from the +x axis.
struct ParticleBurst {
    // Particles made by each Play.
    int count = 12;
    // Seconds each particle lives.
    float lifetime = 0.6f;
    // Starting speed; each particle's is off by up to `speedVariation` of it (0..1).
    float speed = 3.0f;
    float speedVariation = 0.5f;
    // Particles leave within `spreadDegrees` around `directionDegrees` (360: all round).
    float directionDegrees = 90.0f;
    float spreadDegrees = 360.0f;
    // Added to every particle's velocity each second.
    Vec2 gravity{0.0f, -6.0f};
    // Width and height at birth; at the end of life it is `endSizeFactor` of that.
    float size = 0.3f;
    float endSizeFactor = 0.5f;
    // The colour at birth; the alpha fades to zero over each particle's life.
    Color color{};
    // The sprite each particle is drawn with; empty draws squares of the colour.
    std::string sprite;
};

// One live particle, in world space.
struct Particle {
    Vec2 position;
    Vec2 velocity;
    float age = 0.0f;
    float lifetime = 1.0f;
    // Size and colour as drawn now (the colour's alpha fades with age).
    float size = 0.0f;
    Color color{};
};

// A burst of particles thrown from the object's position. Once thrown they
// move in world space on their own (they do not follow the object), are
// stepped every frame with the scaled frame time and vanish at the end of
// their life. Directions and speeds come from the engine's shared random
// source, so a seeded run repeats.
class ParticleEffect : public WorldRenderer {
public:
    // The most particles one burst throws, and the most alive at once: bursts
    // played faster than their particles die stop adding at that number.
    static constexpr int MaxBurstCount = 10000;
    static constexpr std::size_t MaxLiveParticles = 50000;

    const ParticleBurst& burst() const { return burst_; }
    // Counts are taken into 0..MaxBurstCount, lifetimes below a millisecond as a millisecond.
    void SetBurst(ParticleBurst burst);

    // Throws one burst; particles still alive stay.
    void Play() { Emit(burst_.count); }
    // Throws `count` particles of the burst, as far as MaxLiveParticles allows.
    void Emit(int count);
    // Removes every particle at once.
    void Clear() { particles_.clear(); }

    // Plays once at the start of the first frame the effect is active in (on
    // unless turned off), so an effect made from a template plays by itself.
    bool playOnStart() const { return playOnStart_; }
    void SetPlayOnStart(bool play) { playOnStart_ = play; }
    // Destroys the object once the last particle of a played burst is gone.
    bool destroyWhenDone() const { return destroyWhenDone_; }
    void SetDestroyWhenDone(bool destroy) { destroyWhenDone_ = destroy; }

    const std::vector<Particle>& particles() const { return particles_; }
    bool IsPlaying() const { return !particles_.empty(); }

    // Moves every particle `seconds` on and drops those past their life; the
    // engine calls it once a frame.
    void Simulate(float seconds);

protected:
    void OnFirstFrame() override;
    void OnUpdate() override;
    // An effect can be copied: its burst, its two switches and its sorting order,
    // the values its template entry sets; particles in the air stay behind.
    std::shared_ptr<Component> NewOfSameClass() const override;
    void CopyFrom(const Component& source, const Counterpart& counterpart) override;

private:
    ParticleBurst burst_;
    std::vector<Particle> particles_;
    bool playOnStart_ = true;
    bool destroyWhenDone_ = false;
    bool played_ = false;
};

}  // namespace Platform
