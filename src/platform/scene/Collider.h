#pragma once
// A collision shape on a game object, backed by one body of the world's physics. Static unless
// the object carries a Rigidbody; a trigger reports overlaps to the object's components.
// The body follows the object's transform (or, for simulated bodies, the other way round).
// The body is made at the next physics step or query after the collider is enabled, so fields
// set right after AddComponent count; a later change of shape needs Rebuild().

#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/physics/PhysicsHandle.h"
#include "platform/physics/ShapeDesc.h"

namespace sup {

class PhysicsWorld;
class Rigidbody;

class Collider : public Component {
public:
    bool isTrigger = false;
    Vec3 center;
    float friction = 0.6f;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    BodyId body() const { return body_; }
    bool HasBody() const { return body_.IsValid(); }
    // Makes the body if the collider is enabled and has none yet.
    void EnsureBody();
    // Re-creates the body after a change of shape, trigger flag or rigidbody settings.
    void Rebuild();
    // Moves the body to the transform (static and kinematic bodies).
    void PushPose();
    // Moves the transform to the body (simulated bodies).
    void PullPose();
    // A body the simulation moves: a rigidbody that is not kinematic.
    bool IsSimulated() const;
    // Before a step or query: makes a missing body, gives it the object's layer when that
    // changed, and moves a static or kinematic one to the transform, looking at nothing else
    // when the transform has not changed since.
    void SyncBody();

protected:
    virtual ShapeDesc Shape() const = 0;

private:
    PhysicsWorld* physics() const;
    void CreateBody();
    void DestroyBody();
    // The transform's pose is the last one copied to or from the body.
    void NoteSynced();
    // GetComponent<Rigidbody>(), looked up again only when the object's components changed.
    const Rigidbody* rigidbody() const;
    BodyId body_;
    int bodyLayer_ = 0;  // the object's layer when the body last took it
    bool wantBody_ = false;
    Vec3 lastPosition_;
    Quat lastRotation_;
    std::uint64_t syncedVersion_ = 0;  // transform version whose pose is lastPosition_/Rotation_
    mutable const Rigidbody* rigidbody_ = nullptr;
    mutable std::uint64_t rigidbodyLookup_ = UINT64_MAX;  // components version it was found at
};

class BoxCollider : public Collider {
public:
    Vec3 size{1, 1, 1};

protected:
    ShapeDesc Shape() const override;
};

class SphereCollider : public Collider {
public:
    float radius = 0.5f;

protected:
    ShapeDesc Shape() const override;
};

class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2.0f;

protected:
    ShapeDesc Shape() const override;
};

class MeshCollider : public Collider {
public:
    std::vector<Vec3> vertices;
    std::vector<std::uint32_t> indices;

protected:
    ShapeDesc Shape() const override;
};

}  // namespace sup
