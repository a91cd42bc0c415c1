/*
 * Simulates and emits an effect's particles. Update first ages, moves and removes the living ones,
 * even when not playing, so a stopped effect dies out by itself; only then does it emit.
 */
#include "platform/scene/ParticleSystem.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace sup {

// Each effect draws from its own source so effects never shift the game's random draws.
void ParticleSystem::Awake() {
    random_.Seed(gameObject().id() * 7919u + 17u);
    playing_ = playOnAwake;
}

void ParticleSystem::Update() {
    const float dt = time().deltaTime;
    for (EffectParticle& p : particles_) {
        p.age += dt;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const EffectParticle& p) { return p.age >= p.lifetime; });
    if (!playing_) return;
    // Fractions carry over between frames: at rate 30 and a step of 0.05 the debt is 1.5, so one
    // particle comes now and 0.5 waits.
    emitDebt_ += emissionRate * dt;
    const Vec3 origin = transform().position();
    while (emitDebt_ >= 1.0f) {
        emitDebt_ -= 1.0f;
        // The debt is paid even when full, so no burst follows once room appears.
        if (static_cast<int>(particles_.size()) >= maxParticles) continue;
        const float angle = random_.Range(0.0f, 2 * maths::Pi);
        // The root spreads particles evenly over the disc: a draw of 0.25 gives half the radius,
        // which encloses a quarter of the area.
        const float r = shapeRadius * std::sqrt(random_.Value());
        EffectParticle p;
        p.position = origin + Vec3{std::cos(angle) * r, 0, std::sin(angle) * r};
        p.velocity = Vec3{random_.Range(-0.2f, 0.2f), startSpeed * random_.Range(0.6f, 1.0f),
                          random_.Range(-0.2f, 0.2f)};
        p.lifetime = lifetime * random_.Range(0.7f, 1.0f);
        p.size = startSize * random_.Range(0.7f, 1.3f);
        particles_.push_back(p);
    }
}

}  // namespace sup
