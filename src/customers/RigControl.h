#pragma once
// The carrying pose of one animated character: hand and foot targets on the cart (or the bag,
// or the cleaner's machine), pulled toward by the animator's inverse-kinematics pass. The
// customer states pick the targets; this component applies them every animated frame.

#include <vector>

#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorIKReceiver.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace sup {

class MovementSM;

class RigControl : public Component, public AnimatorIKReceiver {
  public:
    struct IKPointsClass {
        Ref<GameObject> rightHand;
        Ref<GameObject> leftHand;
        Ref<GameObject> rightFoot;
        Ref<GameObject> leftFoot;
    };
    // Targets on one cart kind; entry 0 of the idle and moving sets is the right hand's.
    struct Carts {
        std::vector<Ref<GameObject>> idleCase_IKPoints;
        std::vector<Ref<GameObject>> idleQueueCase_IKPoints;
        std::vector<Ref<GameObject>> movingCase_IKPoints;
        std::vector<Ref<GameObject>> movingQueueCase_IKPoints;
    };
    struct WasherMan {
        std::vector<Ref<GameObject>> IdleCaseWasherMachine_IKPoints;  // right hand first
    };

    Ref<Animator> animator;
    Ref<MovementSM> movementSM;
    bool ikActive = false;
    bool isClearnerMan = false;
    float RestTime = 5;
    IKPointsClass IKPoints;
    Ref<GameObject> player;
    std::vector<Carts> carts;  // entry 0 for cart type 1, entry 1 for every larger type
    WasherMan washerMan;

    void SetIKPointForEachCart_InIdleCase(int customerType);
    void SetIKPointForEachCartIn_MovingCase(int customerType);
    // Clears the four targets; ikActive keeps its value.
    void ResetHands();
    void SetWasherManAnimation();

    void Start() override;
    void OnApplyIK(Animator& calledBy) override;

  private:
    // The right-hand target of a set, or none when the set or its entry is missing.
    Ref<GameObject> RightHandTarget(int customerType,
                                    std::vector<Ref<GameObject>> Carts::*set) const;
};

}  // namespace sup
