#pragma once
// A simple particle effect (sparkles over the counter, dust of a landing shelf): emits while
// playing, each particle rises or falls with its velocity and fades over its lifetime.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Random.h"

namespace sup {

struct EffectParticle {
    Vec3 position;
    Vec3 velocity;
    float age = 0;
    float lifetime = 1;
    float size = 0.05f;
};

class ParticleSystem : public Component {
public:
    float emissionRate = 20;  // particles per second while playing
    float lifetime = 1.2f;
    float startSpeed = 0.6f;
    float startSize = 0.06f;
    float shapeRadius = 0.5f;  // particles start inside this disc around the object
    Vec3 gravity{0, 0.3f, 0};  // drift; positive rises
    Color color{1, 0.9f, 0.3f, 1};
    bool playOnAwake = true;
    int maxParticles = 200;

    void Awake() override;
    void Update() override;

    void Play() { playing_ = true; }
    // Stops emitting; live particles fade out.
    void Stop() { playing_ = false; }
    void Clear() { particles_.clear(); }
    bool isPlaying() const { return playing_; }
    const std::vector<EffectParticle>& particles() const { return particles_; }

private:
    std::vector<EffectParticle> particles_;
    Random random_;
    float emitDebt_ = 0;
    bool playing_ = false;
};

}  // namespace sup
