#pragma once
// Makes the colliders of its object move: kinematic (moved by the game, pushes others) or
// simulated, with mass, drag, constraints and continuous collision detection.

#include "platform/core/Component.h"
#include "platform/physics/BodyDesc.h"

namespace sup {

class Collider;

class Rigidbody : public Component {
public:
    float mass = 1;
    float drag = 0;
    float angularDrag = 0.05f;

    void Awake() override;

    bool isKinematic() const { return kinematic_; }
    void SetKinematic(bool kinematic);
    BodyConstraints constraints() const { return constraints_; }
    void SetConstraints(BodyConstraints c);
    bool continuousCollision() const { return continuous_; }
    void SetContinuousCollision(bool on);
    void SetDrag(float linear, float angular);

    Vec3 velocity() const;
    void SetVelocity(Vec3 v);
    void SetAngularVelocity(Vec3 radiansPerSecond);
    void AddForce(Vec3 force);
    void AddImpulse(Vec3 impulse);
    bool IsSleeping() const;
    // Moves a kinematic body; the transform follows.
    void MovePosition(Vec3 position);

    BodyType bodyType() const { return kinematic_ ? BodyType::Kinematic : BodyType::Dynamic; }

private:
    Collider* collider() const;
    bool kinematic_ = false;
    bool continuous_ = false;
    BodyConstraints constraints_ = BodyConstraints::None;
};

}  // namespace sup
