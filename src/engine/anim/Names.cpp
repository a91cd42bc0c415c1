/*
 * Turns three animation enums into text through plain switches: bones and IK goals keep the
 * enumerator's spelling, parameter types come out in lower case. The views point at string
 * literals, so they stay valid for the whole run. No switch has a default label, which lets a
 * compiler that warns about unhandled enumerators point here when an enum grows.
 */
#include "platform/anim/AnimatorParameter.h"
#include "platform/anim/HumanoidBone.h"
#include "platform/anim/IKGoal.h"

namespace sup {

std::string_view BoneName(HumanoidBone bone) {
    switch (bone) {
        case HumanoidBone::Hips:
            return "Hips";
        case HumanoidBone::Spine:
            return "Spine";
        case HumanoidBone::Chest:
            return "Chest";
        case HumanoidBone::Neck:
            return "Neck";
        case HumanoidBone::Head:
            return "Head";
        case HumanoidBone::LeftUpperArm:
            return "LeftUpperArm";
        case HumanoidBone::LeftLowerArm:
            return "LeftLowerArm";
        case HumanoidBone::LeftHand:
            return "LeftHand";
        case HumanoidBone::RightUpperArm:
            return "RightUpperArm";
        case HumanoidBone::RightLowerArm:
            return "RightLowerArm";
        case HumanoidBone::RightHand:
            return "RightHand";
        case HumanoidBone::LeftUpperLeg:
            return "LeftUpperLeg";
        case HumanoidBone::LeftLowerLeg:
            return "LeftLowerLeg";
        case HumanoidBone::LeftFoot:
            return "LeftFoot";
        case HumanoidBone::RightUpperLeg:
            return "RightUpperLeg";
        case HumanoidBone::RightLowerLeg:
            return "RightLowerLeg";
        case HumanoidBone::RightFoot:
            return "RightFoot";
    }
    // Reached by a value that matches no case, such as an integer cast to HumanoidBone: the caller
    // gets an empty view, not an error.
    return "";
}

// The four results are spelled exactly as BoneName spells the matching hand and foot bones.
std::string_view ToString(IKGoal goal) {
    switch (goal) {
        case IKGoal::LeftHand:
            return "LeftHand";
        case IKGoal::RightHand:
            return "RightHand";
        case IKGoal::LeftFoot:
            return "LeftFoot";
        case IKGoal::RightFoot:
            return "RightFoot";
    }
    return "";
}

// Text compared with these must be lower case too: Trigger gives "trigger".
std::string_view ToString(AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Float:
            return "float";
        case AnimatorParameterType::Int:
            return "int";
        case AnimatorParameterType::Bool:
            return "bool";
        case AnimatorParameterType::Trigger:
            return "trigger";
    }
    return "";
}

}  // namespace sup
