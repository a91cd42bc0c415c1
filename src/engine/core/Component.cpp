/*
 * Gives a component its access to the object and world it belongs to. Most calls pass through
 * gameObject_ to the world, which keeps the routines and delayed calls, with this component handed
 * over as their owner. GameObject::Attach sets gameObject_, so these methods must not be used in a
 * component's constructor.
 */
#include "platform/core/Component.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace sup {

Transform& Component::transform() const { return gameObject_->transform(); }
World& Component::world() const { return gameObject_->world(); }
const Time& Component::time() const { return gameObject_->world().time(); }

void Component::SetEnabled(bool enabled) {
    // Setting the same value again sends no notice; on a change the flag is stored first, so the
    // world sees the new value.
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    world().OnComponentEnabledChanged(*this);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_->activeInHierarchy() && !IsDestroyed();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // The enabled flag is not tested, so a disabled component on an active object can still start
    // routines. A refused start returns an empty handle.
    if (!gameObject_->activeInHierarchy() || IsDestroyed()) {
        log::Warning("A routine cannot start on \"" + gameObject_->name() + "\": the object is inactive or destroyed");
        return {};
    }
    return world().routines().Start(std::move(routine), this, LifeToken());
}

void Component::StopRoutine(RoutineHandle& handle) {
    world().routines().Stop(handle);
    // Clears the caller's own handle, which is why it is taken by reference.
    handle = {};
}

void Component::StopAllRoutines() { world().routines().StopAllOf(this); }

bool Component::IsRoutineRunning(RoutineHandle handle) const {
    return world().routines().IsRunning(handle);
}

void Component::CallLater(std::string_view name, float delaySeconds, std::function<void()> call) {
    // Shares InvokeLater with CallRepeating, passing 0 as the repeat interval.
    world().InvokeLater(*this, name, delaySeconds, 0, std::move(call));
}

void Component::CallRepeating(std::string_view name, float delaySeconds, float repeatSeconds,
                                std::function<void()> call) {
    world().InvokeLater(*this, name, delaySeconds, repeatSeconds, std::move(call));
}

void Component::CancelCall(std::string_view name) { world().CancelCall(*this, name); }
void Component::CancelCall() { world().CancelAllInvokes(*this); }
bool Component::IsCallPending(std::string_view name) const { return world().IsCallPending(*this, name); }

}  // namespace sup
