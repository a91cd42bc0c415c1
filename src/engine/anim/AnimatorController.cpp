/*
 * Builds a graph of parameters, states and transitions, checking each piece as it is added.
 * Transitions store indices instead of names, so their states and parameters must be added first,
 * and a state's speed parameter before the state. A refused call logs an error, returns false and
 * leaves the graph as it was. The adders only append, which keeps the stored indices valid.
 */
#include "platform/anim/AnimatorController.h"

#include <cmath>
#include <string>

#include "platform/core/Log.h"

namespace sup {

namespace {

// Returns false so that a caller can log and fail in one statement.
bool Refuse(const std::string& text) {
    log::Error("Animator controller: " + text);
    return false;
}

bool ModeFits(AnimatorParameterType type, AnimatorConditionMode mode) {
    using M = AnimatorConditionMode;
    switch (type) {
        case AnimatorParameterType::Bool:
        case AnimatorParameterType::Trigger:
            return mode == M::If || mode == M::IfNot;
        case AnimatorParameterType::Float:
            return mode == M::Greater || mode == M::Less;
        case AnimatorParameterType::Int:
            // An Int takes every mode except the two yes-or-no ones, while a Float takes only
            // Greater and Less.
            return mode != M::If && mode != M::IfNot;
    }
    // Reached only by a type that is none of the cases above.
    return false;
}

}  // namespace

bool AnimatorController::AddParameter(std::string name, AnimatorParameterType type,
                                      double defaultValue) {
    if (name.empty()) return Refuse("a parameter needs a name");
    if (FindParameter(name) >= 0) return Refuse("parameter \"" + name + "\" already exists");
    if (!std::isfinite(defaultValue))
        return Refuse("parameter \"" + name + "\" has a default that is not a finite number");
    // Defaults are stored in the form their type can hold: 2.6 becomes 3 for an Int, 0.3 becomes 1
    // for a Bool or Trigger.
    if (type == AnimatorParameterType::Int) defaultValue = std::round(defaultValue);
    if (type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger)
        defaultValue = defaultValue != 0 ? 1 : 0;
    parameters_.push_back({std::move(name), type, defaultValue});
    return true;
}

bool AnimatorController::AddState(AnimatorState state) {
    if (state.name.empty()) return Refuse("a state needs a name");
    if (FindState(state.name) >= 0) return Refuse("state \"" + state.name + "\" already exists");
    // The negated test also refuses NaN, for which any comparison is false; isfinite then refuses
    // infinity.
    if (!(state.length > 0) || !std::isfinite(state.length))
        return Refuse("state \"" + state.name + "\" needs a positive length");
    // Unlike the length, a speed of 0 is accepted.
    if (!std::isfinite(state.speed) || state.speed < 0)
        return Refuse("state \"" + state.name + "\" needs a speed of 0 or more");
    // The speed reference is checked only when a speed parameter is named.
    if (!state.speedParameter.empty()) {
        const int p = FindParameter(state.speedParameter);
        if (p < 0 || parameters_[p].type != AnimatorParameterType::Float)
            return Refuse("state \"" + state.name + "\": speed parameter \"" +
                          state.speedParameter + "\" is not a float parameter");
        if (!(state.speedReference > 0) || !std::isfinite(state.speedReference))
            return Refuse("state \"" + state.name + "\" needs a positive speed reference");
    }
    states_.push_back(std::move(state));
    // The first state added is the default until SetDefaultState picks another.
    if (defaultState_ < 0) defaultState_ = 0;
    return true;
}

bool AnimatorController::SetDefaultState(std::string_view name) {
    const int s = FindState(name);
    // A refusal keeps the default chosen before.
    if (s < 0) return Refuse("no state \"" + std::string(name) + "\" to make the default");
    defaultState_ = s;
    return true;
}

bool AnimatorController::AddTransition(const AnimatorTransition& t) {
    const std::string label =
        "transition " + (t.from.empty() ? std::string("(any)") : t.from) + " -> " + t.to;
    // Filled in aside and appended after the last check, so a refusal halfway through the
    // conditions leaves no partial transition behind.
    CompiledTransition c;
    // An empty from means any state and leaves c.from at its initial value.
    if (!t.from.empty()) {
        c.from = FindState(t.from);
        if (c.from < 0) return Refuse(label + ": no state \"" + t.from + "\"");
    }
    c.to = FindState(t.to);
    if (c.to < 0) return Refuse(label + ": no state \"" + t.to + "\"");
    if (!std::isfinite(t.duration) || t.duration < 0)
        return Refuse(label + ": the cross-fade needs 0 or more seconds");
    if (t.hasExitTime && (!std::isfinite(t.exitTime) || t.exitTime < 0))
        return Refuse(label + ": the exit time needs to be 0 or more");
    // With neither a condition nor an exit time, nothing would hold the transition back.
    if (t.conditions.empty() && !t.hasExitTime)
        return Refuse(label + ": needs a condition or an exit time");
    for (const AnimatorCondition& cond : t.conditions) {
        const int p = FindParameter(cond.parameter);
        if (p < 0) return Refuse(label + ": no parameter \"" + cond.parameter + "\"");
        if (!ModeFits(parameters_[p].type, cond.mode))
            return Refuse(label + ": that test does not fit " +
                          std::string(ToString(parameters_[p].type)) + " parameter \"" +
                          cond.parameter + "\"");
        // Checked whatever the mode, so a Bool test needs a finite threshold too.
        if (!std::isfinite(cond.threshold))
            return Refuse(label + ": the threshold on \"" + cond.parameter + "\" is not finite");
        c.conditions.push_back({p, cond.mode, cond.threshold});
    }
    c.duration = t.duration;
    c.hasExitTime = t.hasExitTime;
    // Copied even when hasExitTime is false, and then unchecked, so the flag must be read first.
    c.exitTime = t.exitTime;
    c.canTransitionToSelf = t.canTransitionToSelf;
    transitions_.push_back(std::move(c));
    return true;
}

// Returns the first match, which is the only one because AddState refuses a name already taken.
// Callers test for a result below 0.
int AnimatorController::FindState(std::string_view name) const {
    for (std::size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) return static_cast<int>(i);
    return -1;
}

// AddParameter relies on this search to keep names unique, just as AddState relies on FindState.
int AnimatorController::FindParameter(std::string_view name) const {
    for (std::size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].name == name) return static_cast<int>(i);
    return -1;
}

}  // namespace sup
