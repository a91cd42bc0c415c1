#pragma once
// One character's run of an animator controller: its parameter values, the current state and
// the cross-fades between states. Plain data and rules, no scene: the Animator component drives
// it once a frame.
//
// Unknown parameter names and type mismatches log a warning once per name and change nothing;
// getters then read false / 0.

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "platform/anim/AnimatorActiveState.h"
#include "platform/anim/AnimatorController.h"

namespace sup {

class AnimatorStateMachine {
public:
    // A null controller gives a machine with no states and no parameters.
    explicit AnimatorStateMachine(std::shared_ptr<const AnimatorController> controller = nullptr);

    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    // Stays set until a transition that tests it fires, or ResetTrigger.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool HasParameter(std::string_view name) const;

    // Takes at most one transition, then advances the states and the cross-fade by dt seconds
    // (negative or non-finite counts as 0).
    void Update(float dt);
    // Jumps to a state (no fade) or cross-fades to it; an unknown name logs a warning.
    void Play(std::string_view state, float normalizedTime = 0);
    void CrossFade(std::string_view state, float durationSeconds);
    // Back to the default state and the default parameter values.
    void Reset();

    // The state the machine is in: the destination as soon as a transition starts. Empty when
    // the controller has no states.
    const std::string& currentStateName() const;
    int currentState() const { return current_; }
    // Cycles the current state has played; the fraction is its phase.
    float normalizedTime() const;
    bool IsInTransition() const { return fadeDuration_ > 0; }
    // 0..1 through the running cross-fade (1 when none runs).
    float transitionProgress() const;
    // The states that make the pose now, weights summing to 1; the current state comes first.
    std::span<const AnimatorActiveState> activeStates() const { return active_; }

    const AnimatorController* controller() const { return controller_.get(); }
    const std::shared_ptr<const AnimatorController>& sharedController() const {
        return controller_;
    }

private:
    int Param(std::string_view name, AnimatorParameterType wanted, bool triggersToo) const;
    void WarnOnce(std::string_view name, std::string_view problem) const;
    bool ConditionsHold(const AnimatorController::CompiledTransition& t) const;
    bool ExitTimeReached(const AnimatorController::CompiledTransition& t) const;
    bool TryTransitions();
    void StartTransition(int to, float duration, float startTime = 0);
    float SpeedScale(int state) const;
    void Advance(float dt);
    void Write(int parameter, double value);

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<double> values_;
    std::vector<int> speedParameters_;         // per state: its speed parameter's index, or -1
    std::vector<AnimatorActiveState> active_;  // active_[0] is the current state
    std::vector<float> fadeStartWeights_;
    int current_ = -1;
    float fadeDuration_ = 0;
    float fadeElapsed_ = 0;
    // No transition can fire until a parameter or the state changes: the last look found none,
    // and no transition waits for an exit time.
    bool settled_ = false;
    bool exitTimes_ = false;  // some transition has an exit time
    mutable std::unordered_set<std::string> warned_;
};

}  // namespace sup
