/*
 * Chooses limb targets for a character and feeds them to its animator on each inverse-kinematics
 * callback. The two cart setters replace only the right-hand target and switch ikActive on, while
 * the washer setter fills both hands. OnApplyIK reads that shared state whenever it is called, so
 * a new target shows at the next callback.
 */
#include "customers/RigControl.h"

#include <string>
#include <utility>

#include "platform/core/Log.h"
#include "platform/core/Transform.h"

namespace sup {

// The member pointer lets one lookup serve both the idle and the moving set. Type 1 maps to entry
// 0 and any other type to entry 1, so with a single cart listed, type 3 gives the warning and an
// empty target.
Ref<GameObject> RigControl::RightHandTarget(int customerType,
                                            std::vector<Ref<GameObject>> Carts::*set) const {
    const std::size_t kind = customerType == 1 ? 0 : 1;
    if (kind >= carts.size()) {
        log::Warning("RigControl: no cart targets for cart type " + std::to_string(customerType));
        return {};
    }
    const std::vector<Ref<GameObject>>& points = carts[kind].*set;
    if (points.empty()) return {};
    return points[0];
}

void RigControl::SetIKPointForEachCart_InIdleCase(int customerType) {
    IKPoints.rightHand = RightHandTarget(customerType, &Carts::idleCase_IKPoints);
    ikActive = true;
}

void RigControl::SetIKPointForEachCartIn_MovingCase(int customerType) {
    IKPoints.rightHand = RightHandTarget(customerType, &Carts::movingCase_IKPoints);
    ikActive = true;
}

void RigControl::ResetHands() {
    IKPoints = {};
}

void RigControl::SetWasherManAnimation() {
    ikActive = true;
    const auto& points = washerMan.IdleCaseWasherMachine_IKPoints;
    // A short list leaves the hand without a target instead of reading past its end.
    IKPoints.rightHand = points.size() > 0 ? points[0] : Ref<GameObject>{};
    IKPoints.leftHand = points.size() > 1 ? points[1] : Ref<GameObject>{};
}

void RigControl::Start() {
    if (isClearnerMan) SetWasherManAnimation();
}

void RigControl::OnApplyIK(Animator& calledBy) {
    // Only the animator this rig was given drives it; another one on the object is not ours.
    Animator* own = animator.get();
    if (own == nullptr || own != &calledBy || !own->isActiveAndEnabled()) return;
    if (!ikActive) {
        own->SetIKPositionWeight(IKGoal::RightHand, 0);
        own->SetIKRotationWeight(IKGoal::RightHand, 0);
        return;
    }
    const std::pair<IKGoal, const Ref<GameObject>*> goals[] = {
        {IKGoal::LeftHand, &IKPoints.leftHand},
        {IKGoal::RightHand, &IKPoints.rightHand},
        {IKGoal::RightFoot, &IKPoints.rightFoot},
        {IKGoal::LeftFoot, &IKPoints.leftFoot},
    };
    // Full weight goes to all four goals first; the loop after it clears those without a target,
    // so the two must keep this order.
    for (const auto& [goal, target] : goals) {
        own->SetIKPositionWeight(goal, 1);
        own->SetIKRotationWeight(goal, 1);
    }
    for (const auto& [goal, target] : goals) {
        // A goal is set for this frame only: without a target the limb keeps its animation.
        if (GameObject* point = target->get()) {
            own->SetIKPosition(goal, point->transform().position());
            own->SetIKRotation(goal, point->transform().rotation());
        } else {
            own->ClearIKGoal(goal);
        }
    }
}

}  // namespace sup
