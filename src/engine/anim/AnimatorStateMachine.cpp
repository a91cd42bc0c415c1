/*
 * Runs one animator: callers write named parameters, and each Update takes at most one transition,
 * then advances the clips and the fade between them. active_ holds the states that are showing;
 * its first entry is the current state, the one being faded to, and the rest are fading out.
 * Conditions read values_, which runs parallel to the controller's parameters. Write clears
 * settled_ when a value changes, and so does StartTransition, which lets Update skip the
 * transition search while nothing that decides it has changed.
 */
#include "platform/anim/AnimatorStateMachine.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Math.h"

namespace sup {

namespace {

using Type = AnimatorParameterType;

constexpr unsigned Bit(Type t) {
    return 1u << static_cast<unsigned>(t);
}

// More states than this in one cross-fade chain are not worth blending; the faintest goes.
constexpr std::size_t kMaxActiveStates = 4;

// currentStateName returns a reference, so the name it hands out when there is no state has to
// outlive the call.
const std::string kNoState;

}  // namespace

AnimatorStateMachine::AnimatorStateMachine(std::shared_ptr<const AnimatorController> controller)
    : controller_(std::move(controller)) {
    // Resolves speed parameter names to indices once; -1 means the state has none, or names one
    // the controller lacks. This must come before Reset, whose SpeedScale call indexes
    // speedParameters_.
    if (controller_) {
        for (const AnimatorState& s : controller_->states())
            speedParameters_.push_back(
                s.speedParameter.empty() ? -1 : controller_->FindParameter(s.speedParameter));
        // One exit time anywhere keeps Update searching every frame, because such a transition can
        // come due through time alone.
        for (const auto& t : controller_->transitions()) exitTimes_ = exitTimes_ || t.hasExitTime;
    }
    Reset();
}

void AnimatorStateMachine::Reset() {
    values_.clear();
    active_.clear();
    fadeStartWeights_.clear();
    fadeDuration_ = 0;
    fadeElapsed_ = 0;
    current_ = -1;
    settled_ = false;
    if (!controller_) return;
    // Values go in first: SpeedScale below reads them for the starting state.
    for (const AnimatorParameter& p : controller_->parameters()) values_.push_back(p.defaultValue);
    current_ = controller_->defaultState();
    if (current_ >= 0) active_.push_back({current_, 0, 1, SpeedScale(current_)});
}

void AnimatorStateMachine::WarnOnce(std::string_view name, std::string_view problem) const {
    // The problem is part of the key, so one parameter can be reported once for each kind of
    // misuse. Reset leaves warned_ alone.
    std::string key = std::string(name) + '\n' + std::string(problem);
    if (!warned_.insert(key).second) return;
    log::Warning("Animator: parameter \"" + std::string(name) + "\" " + std::string(problem));
}

int AnimatorStateMachine::Param(std::string_view name, AnimatorParameterType wanted,
                                bool triggersToo) const {
    const int p = controller_ ? controller_->FindParameter(name) : -1;
    if (p < 0) {
        WarnOnce(name, "does not exist");
        return -1;
    }
    const Type type = controller_->parameters()[p].type;
    // A bit mask of types lets GetBool read a trigger too, while SetBool on a trigger is refused.
    unsigned accepted = Bit(wanted);
    if (triggersToo) accepted |= Bit(Type::Trigger);
    if ((Bit(type) & accepted) == 0) {
        WarnOnce(name, "has type " + std::string(ToString(type)) + ", not " +
                           std::string(ToString(wanted)));
        return -1;
    }
    return p;
}

void AnimatorStateMachine::Write(int parameter, double value) {
    // Writing the value already held must not clear settled_, or callers that set the same
    // parameters every frame would force a search every time.
    if (values_[parameter] == value) return;
    values_[parameter] = value;
    settled_ = false;
}

void AnimatorStateMachine::SetBool(std::string_view name, bool value) {
    if (const int p = Param(name, Type::Bool, false); p >= 0) Write(p, value ? 1 : 0);
}

bool AnimatorStateMachine::GetBool(std::string_view name) const {
    const int p = Param(name, Type::Bool, true);
    return p >= 0 && values_[p] != 0;
}

void AnimatorStateMachine::SetFloat(std::string_view name, float value) {
    const int p = Param(name, Type::Float, false);
    if (p < 0) return;
    // NaN compares unequal even to itself, so Write would take every call with it as a change.
    if (!std::isfinite(value)) {
        WarnOnce(name, "cannot take a value that is not a finite number");
        return;
    }
    Write(p, value);
}

float AnimatorStateMachine::GetFloat(std::string_view name) const {
    const int p = Param(name, Type::Float, false);
    return p >= 0 ? static_cast<float>(values_[p]) : 0.0f;
}

void AnimatorStateMachine::SetInteger(std::string_view name, int value) {
    if (const int p = Param(name, Type::Int, false); p >= 0) Write(p, value);
}

int AnimatorStateMachine::GetInteger(std::string_view name) const {
    const int p = Param(name, Type::Int, false);
    return p >= 0 ? static_cast<int>(values_[p]) : 0;
}

void AnimatorStateMachine::SetTrigger(std::string_view name) {
    if (const int p = Param(name, Type::Trigger, false); p >= 0) Write(p, 1);
}

void AnimatorStateMachine::ResetTrigger(std::string_view name) {
    if (const int p = Param(name, Type::Trigger, false); p >= 0) Write(p, 0);
}

bool AnimatorStateMachine::HasParameter(std::string_view name) const {
    return controller_ && controller_->FindParameter(name) >= 0;
}

// All conditions must hold, so an empty list passes and the exit time alone decides.
bool AnimatorStateMachine::ConditionsHold(const AnimatorController::CompiledTransition& t) const {
    using M = AnimatorConditionMode;
    for (const auto& c : t.conditions) {
        const double v = values_[c.parameter];
        const double threshold = c.threshold;
        bool holds = false;
        switch (c.mode) {
            case M::If:
                holds = v != 0;
                break;
            case M::IfNot:
                holds = v == 0;
                break;
            case M::Greater:
                holds = v > threshold;
                break;
            case M::Less:
                holds = v < threshold;
                break;
            case M::Equals:
                // The threshold is rounded to match whole values: 2.6 compares as 3.
                holds = v == std::round(threshold);
                break;
            case M::NotEqual:
                holds = v != std::round(threshold);
                break;
        }
        if (!holds) return false;
    }
    return true;
}

bool AnimatorStateMachine::ExitTimeReached(const AnimatorController::CompiledTransition& t) const {
    return !t.hasExitTime || normalizedTime() >= t.exitTime;
}

// Tries transitions from any state (from is -1) before those of the current state, each group in
// controller order; the first that passes wins.
bool AnimatorStateMachine::TryTransitions() {
    const auto& all = controller_->transitions();
    for (int pass = 0; pass < 2; ++pass) {
        const int from = pass == 0 ? -1 : current_;
        for (const auto& t : all) {
            if (t.from != from) continue;
            // Without this, an any-state transition whose conditions stay true would restart its
            // own fade every frame.
            if (t.to == current_ && !t.canTransitionToSelf) continue;
            if (!ExitTimeReached(t) || !ConditionsHold(t)) continue;
            // Taking the transition uses up the triggers it tested; other triggers stay set.
            // values_ is written directly because StartTransition clears settled_ anyway.
            for (const auto& c : t.conditions)
                if (controller_->parameters()[c.parameter].type == Type::Trigger)
                    values_[c.parameter] = 0;
            StartTransition(t.to, t.duration);
            return true;
        }
    }
    return false;
}

void AnimatorStateMachine::StartTransition(int to, float duration, float startTime) {
    current_ = to;
    settled_ = false;
    // A cut: the target replaces everything at full weight, and a zero fadeDuration_ marks that no
    // fade is running.
    if (duration <= 0) {
        active_.assign(1, {to, startTime, 1, SpeedScale(to)});
        fadeStartWeights_.clear();
        fadeDuration_ = 0;
        return;
    }
    AnimatorActiveState target{to, startTime, 0, SpeedScale(to)};
    auto it = std::find_if(active_.begin(), active_.end(),
                           [to](const AnimatorActiveState& a) { return a.state == to; });
    if (it != active_.end()) {
        // Fading back to a state that is still showing: carry on from where it is.
        target = *it;
        // The entry was copied first because the erase invalidates the iterator. The copy keeps
        // its weight, so the fade starts from what is showing and not from zero.
        active_.erase(it);
    }
    active_.insert(active_.begin(), target);
    // The search starts at the second entry, so the new target survives even with a weight of 0.
    while (active_.size() > kMaxActiveStates) {
        auto faintest =
            std::min_element(active_.begin() + 1, active_.end(),
                             [](const AnimatorActiveState& a, const AnimatorActiveState& b) {
                                 return a.weight < b.weight;
                             });
        active_.erase(faintest);
    }
    // Dropping a state leaves the weights short of 1, so they are scaled back up: 0, 0.5, 0.3 and
    // 0.15, after losing 0.05, are each divided by 0.95. The sum is 0 when nothing was showing
    // before.
    float sum = 0;
    for (const auto& a : active_) sum += a.weight;
    fadeStartWeights_.clear();
    for (auto& a : active_) {
        if (sum > 0) a.weight /= sum;
        fadeStartWeights_.push_back(a.weight);
    }
    fadeDuration_ = duration;
    fadeElapsed_ = 0;
}

float AnimatorStateMachine::SpeedScale(int state) const {
    const int p = speedParameters_[state];
    if (p < 0) return 1;
    const float reference = controller_->states()[state].speedReference;
    // A value of 0.7 against a reference of 1.4 gives 0.5, half speed. A negative ratio becomes 0,
    // which stops the clip.
    return std::max(0.0f, static_cast<float>(values_[p]) / reference);
}

void AnimatorStateMachine::Advance(float dt) {
    const auto& states = controller_->states();
    for (auto& a : active_) {
        const AnimatorState& s = states[a.state];
        a.speedScale = SpeedScale(a.state);
        // Time counts in clip lengths: 0.5 s of a 2 s clip at speed 1 adds 0.25. Looping states
        // run on past 1, so an exit time of 2.5 means two and a half rounds.
        a.normalizedTime += dt * s.speed * a.speedScale / s.length;
        if (!s.loop) a.normalizedTime = std::min(a.normalizedTime, 1.0f);
    }
    if (fadeDuration_ <= 0) return;
    fadeElapsed_ += dt;
    const float f = maths::Clamp01(fadeElapsed_ / fadeDuration_);
    // The target sits at the front, so cutting the list to one entry drops the states that have
    // faded out.
    if (f >= 1) {
        active_.resize(1);
        active_[0].weight = 1;
        fadeStartWeights_.clear();
        fadeDuration_ = 0;
        return;
    }
    // Working from the start weights keeps the total at 1. If C interrupts B and A at 0.5 each,
    // halfway through the new fade C has 0.5 and the others 0.25.
    active_[0].weight = fadeStartWeights_[0] + (1 - fadeStartWeights_[0]) * f;
    for (std::size_t i = 1; i < active_.size(); ++i)
        active_[i].weight = fadeStartWeights_[i] * (1 - f);
}

void AnimatorStateMachine::Update(float dt) {
    if (!controller_ || current_ < 0) return;
    if (!std::isfinite(dt) || dt < 0) dt = 0;
    // Exit times are tested against the times left by the previous Advance. A search that finds
    // nothing settles the machine, unless some transition waits on time.
    if (!settled_ && !TryTransitions()) settled_ = !exitTimes_;
    Advance(dt);
}

void AnimatorStateMachine::Play(std::string_view state, float normalizedTime) {
    const int s = controller_ ? controller_->FindState(state) : -1;
    if (s < 0) {
        log::Warning("Animator: no state \"" + std::string(state) + "\" to play");
        return;
    }
    if (!std::isfinite(normalizedTime) || normalizedTime < 0) normalizedTime = 0;
    StartTransition(s, 0, normalizedTime);
}

void AnimatorStateMachine::CrossFade(std::string_view state, float durationSeconds) {
    const int s = controller_ ? controller_->FindState(state) : -1;
    if (s < 0) {
        log::Warning("Animator: no state \"" + std::string(state) + "\" to cross-fade to");
        return;
    }
    if (!std::isfinite(durationSeconds) || durationSeconds < 0) durationSeconds = 0;
    StartTransition(s, durationSeconds);
}

const std::string& AnimatorStateMachine::currentStateName() const {
    if (!controller_ || current_ < 0) return kNoState;
    return controller_->states()[current_].name;
}

float AnimatorStateMachine::normalizedTime() const {
    // During a fade this is the time of the incoming state, which is also what exit times are
    // measured against.
    return active_.empty() ? 0.0f : active_[0].normalizedTime;
}

float AnimatorStateMachine::transitionProgress() const {
    return fadeDuration_ > 0 ? maths::Clamp01(fadeElapsed_ / fadeDuration_) : 1.0f;
}

}  // namespace sup
