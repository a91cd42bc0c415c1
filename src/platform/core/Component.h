#pragma once
// A behaviour attached to a game object. The world calls its steps: Awake when created (for a
// scene, after every object of the scene exists), OnEnable, Start before its first update,
// Update, LateUpdate, FixedUpdate on each physics step, the trigger steps, OnDisable and
// OnDestroy. A component also owns routines and delayed calls, which end with it.

#include <cstdint>
#include <type_traits>
#include <functional>
#include <string>
#include <string_view>

#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Time.h"

namespace sup {

class GameObject;
class Transform;
class World;

class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    World& world() const;
    const Time& time() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, and its object is active in the hierarchy.
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;

    // Routines: stopped by StopRoutine/StopAllRoutines, when the component is destroyed, and
    // when its object is deactivated.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle& handle);
    void StopAllRoutines();
    bool IsRoutineRunning(RoutineHandle handle) const;

    // Delayed calls by name, in scaled time. Cancelled by name, all at once, or with the component.
    void CallLater(std::string_view name, float delaySeconds, std::function<void()> call);
    void CallRepeating(std::string_view name, float delaySeconds, float repeatSeconds,
                         std::function<void()> call);
    void CancelCall(std::string_view name);
    void CancelCall();
    bool IsCallPending(std::string_view name) const;

    // Steps the world calls; override the ones the behaviour needs.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnTriggerEnter(GameObject& /*other*/) {}
    virtual void OnTriggerStay(GameObject& /*other*/) {}
    virtual void OnTriggerExit(GameObject& /*other*/) {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class World;
    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool handlesTriggers_ = true;  // set from the type by GameObject::AddComponent
    std::uint8_t frameSteps_ = 0xff;  // likewise: which of the frame's steps it overrides
    bool started_ = false;
    bool enableNotified_ = false;  // OnEnable ran and OnDisable has not
};

// The frame's steps a component type overrides, as bits; a step whose name cannot be taken
// (hidden, overloaded) counts as overridden.
namespace frame_steps {
inline constexpr std::uint8_t kUpdate = 1;
inline constexpr std::uint8_t kLateUpdate = 2;
inline constexpr std::uint8_t kFixedUpdate = 4;
}  // namespace frame_steps

template <class T>
constexpr std::uint8_t kFrameSteps = [] {
    using Inherited = void (Component::*)();
    std::uint8_t steps = 0;
    if constexpr (requires { &T::Update; }) {
        if (!std::is_same_v<decltype(&T::Update), Inherited>) steps |= frame_steps::kUpdate;
    } else {
        steps |= frame_steps::kUpdate;
    }
    if constexpr (requires { &T::LateUpdate; }) {
        if (!std::is_same_v<decltype(&T::LateUpdate), Inherited>) steps |= frame_steps::kLateUpdate;
    } else {
        steps |= frame_steps::kLateUpdate;
    }
    if constexpr (requires { &T::FixedUpdate; }) {
        if (!std::is_same_v<decltype(&T::FixedUpdate), Inherited>) steps |= frame_steps::kFixedUpdate;
    } else {
        steps |= frame_steps::kFixedUpdate;
    }
    return steps;
}();

// Whether a component type overrides a trigger step; a type whose steps cannot be named
// (an overload, say) counts as one that does.
template <class T>
constexpr bool kHandlesTriggers = [] {
    using Inherited = void (Component::*)(GameObject&);
    if constexpr (requires { &T::OnTriggerEnter; &T::OnTriggerStay; &T::OnTriggerExit; }) {
        return !std::is_same_v<decltype(&T::OnTriggerEnter), Inherited> ||
               !std::is_same_v<decltype(&T::OnTriggerStay), Inherited> ||
               !std::is_same_v<decltype(&T::OnTriggerExit), Inherited>;
    } else {
        return true;
    }
}();

}  // namespace sup
