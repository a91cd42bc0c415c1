/*
 * Joins the world's components to the physics world. In each fixed step the game's poses go into
 * the bodies, the simulation advances, simulated poses come back, and trigger events go out to the
 * objects. The queries sync the bodies first as well, then turn the user data of each hit back
 * into a GameObject by its id. With no physics service the step does nothing and the queries find
 * nothing.
 */
#include "platform/core/Services.h"
#include "platform/core/World.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/CharacterController.h"
#include "platform/scene/Collider.h"
#include "platform/scene/Physics.h"
#include "platform/scene/Rigidbody.h"

namespace sup::physics {

namespace {

// Bodies carry an object's id and not a pointer, so an object that has gone, or is marked
// destroyed, comes back as null here.
GameObject* ObjectOf(World& world, std::uint64_t userData) {
    GameObject* o = world.FindById(userData);
    return o && !o->IsDestroyed() ? o : nullptr;
}

// Bodies made for new colliders, and moved to where the game put their objects.
void SyncBodies(World& world) {
    world.ForEachComponent<Collider>([](Collider& c) { c.SyncBody(); });
    world.ForEachComponent<CharacterController>([](CharacterController& cc) { cc.SyncFromTransform(); });
}

void StepPhysics(World& world, float dt) {
    PhysicsWorld* p = world.services().physics;
    if (!p) return;
    SyncBodies(world);

    p->Step(dt);

    // Poses are pulled before the trigger callbacks run, so callbacks see objects where this step
    // left them.
    world.ForEachComponent<Collider>([](Collider& c) {
        if (c.HasBody() && c.IsSimulated()) c.PullPose();
    });
    // Only a step changes the list, so callbacks that create or destroy bodies leave it be;
    // by index anyway, each event copied before its callbacks run.
    const std::vector<TriggerEvent>& events = p->TriggerEvents();
    for (std::size_t i = 0; i < events.size(); ++i) {
        const TriggerEvent e = events[i];
        // Looked up anew for each event, since the callbacks of an earlier event may have
        // destroyed either object.
        GameObject* trigger = ObjectOf(world, e.triggerUserData);
        GameObject* other = ObjectOf(world, e.otherUserData);
        if (!trigger || !other) continue;
        const auto phase = e.phase == TriggerPhase::Enter  ? World::TriggerPhase::Enter
                           : e.phase == TriggerPhase::Stay ? World::TriggerPhase::Stay
                                                           : World::TriggerPhase::Exit;
        world.DeliverTrigger(phase, *trigger, *other);
    }
}

}  // namespace

void InstallPhysicsSystem(World& world) { world.AddSystem(FramePhase::FixedStep, StepPhysics); }

std::optional<RaycastHit> Raycast(World& world, const Ray& ray, float maxDistance, std::uint32_t layerMask,
                                  TriggerQuery triggers) {
    PhysicsWorld* p = world.services().physics;
    if (!p) return std::nullopt;
    // Objects may have moved since the last step; without this the ray would meet their bodies at
    // the old places.
    SyncBodies(world);
    const auto hit = p->Raycast(ray, maxDistance, layerMask, triggers);
    if (!hit) return std::nullopt;
    GameObject* o = ObjectOf(world, hit->userData);
    if (!o) return std::nullopt;
    return RaycastHit{o, hit->point, hit->normal, hit->distance};
}

std::vector<GameObject*> OverlapSphere(World& world, Vec3 centre, float radius, std::uint32_t layerMask) {
    std::vector<GameObject*> out;
    PhysicsWorld* p = world.services().physics;
    if (!p) return out;
    SyncBodies(world);
    // One entry for each hit whose object still lives, in the order physics reports them; repeats
    // are not filtered here.
    for (const OverlapHit& h : p->OverlapSphereAll(centre, radius, layerMask))
        if (GameObject* o = ObjectOf(world, h.userData)) out.push_back(o);
    return out;
}

bool CheckSphere(World& world, Vec3 centre, float radius, std::uint32_t layerMask) {
    return !OverlapSphere(world, centre, radius, layerMask).empty();
}

}  // namespace sup::physics
