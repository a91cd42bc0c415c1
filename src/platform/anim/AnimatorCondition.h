#pragma once
// One test of a transition on a parameter: a bool or trigger is set (If) or clear (IfNot), or a
// number compares with a threshold.

#include <string>

namespace sup {

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0;

    static AnimatorCondition IsTrue(std::string name) {
        return {std::move(name), AnimatorConditionMode::If, 0};
    }
    static AnimatorCondition IsFalse(std::string name) {
        return {std::move(name), AnimatorConditionMode::IfNot, 0};
    }
    // A trigger is tested like a bool; the transition that fires on it clears it.
    static AnimatorCondition Triggered(std::string name) { return IsTrue(std::move(name)); }
    static AnimatorCondition Greater(std::string name, float threshold) {
        return {std::move(name), AnimatorConditionMode::Greater, threshold};
    }
    static AnimatorCondition Less(std::string name, float threshold) {
        return {std::move(name), AnimatorConditionMode::Less, threshold};
    }
    static AnimatorCondition Equals(std::string name, float threshold) {
        return {std::move(name), AnimatorConditionMode::Equals, threshold};
    }
    static AnimatorCondition NotEqual(std::string name, float threshold) {
        return {std::move(name), AnimatorConditionMode::NotEqual, threshold};
    }
};

}  // namespace sup
