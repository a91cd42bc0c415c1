#pragma once
// One physics body: a Bullet rigid body with its shape and the settings Bullet does not keep
// the way the game means them (type switches, drag, constraints, enabled state). Changes that
// alter broadphase filtering are made by the world while the body is out of the simulation.

#include <memory>

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/physics/BulletShape.h"
#include "engine/physics/ColliderOwner.h"
#include "platform/physics/BodyDesc.h"

namespace sup::bullet {

class BulletBody {
  public:
    BulletBody(std::unique_ptr<BulletShape> shape, const BodyDesc& desc);

    btRigidBody& Rigid() { return *rigid_; }
    const btRigidBody& Rigid() const { return *rigid_; }
    ColliderOwner& Owner() { return owner_; }
    const ColliderOwner& Owner() const { return owner_; }
    const BulletShape& Shape() const { return *shape_; }

    BodyType Type() const { return type_; }
    void SetType(BodyType type);
    float Mass() const { return mass_; }
    void SetMass(float mass);
    BodyConstraints Constraints() const { return constraints_; }
    void SetConstraints(BodyConstraints constraints);
    bool ContinuousCollision() const { return continuous_; }
    void SetContinuousCollision(bool on);
    float LinearDrag() const { return linearDrag_; }
    float AngularDrag() const { return angularDrag_; }
    void SetDrag(float linearDrag, float angularDrag);
    // Velocity *= 1 / (1 + drag * dt), for a dynamic body that is awake.
    void ApplyDrag(float dt);

    bool IsTrigger() const { return owner_.isTrigger; }
    void SetTrigger(bool isTrigger);
    bool Enabled() const { return enabled_; }
    void SetEnabledFlag(bool enabled) { enabled_ = enabled; }

    void SetPose(Vec3 position, Quat rotation);
    Vec3 Position() const;
    Quat Rotation() const;
    // Forgets the pose the last step started from, so a kinematic body re-entering the
    // simulation is not seen as having jumped there at speed.
    void SyncInterpolation();

    // Broadphase filter pair for this body's current type and trigger flag.
    int FilterGroup() const;
    int FilterMask() const;

  private:
    void ApplyMassAndFlags();
    void ApplyFactors();

    std::unique_ptr<BulletShape> shape_;
    std::unique_ptr<btRigidBody> rigid_;
    ColliderOwner owner_;
    BodyType type_;
    float mass_;
    BodyConstraints constraints_;
    bool continuous_ = false;
    float linearDrag_;
    float angularDrag_;
    bool enabled_;
};

}  // namespace sup::bullet
