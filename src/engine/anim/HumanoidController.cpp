/*
 * Builds the animator controller for a walking figure: boolean parameters choose between standing,
 * walking and walking with a cart, and a float sets the pace of both walks.
 */
#include "platform/anim/HumanoidController.h"

#include <string>

namespace sup {

std::shared_ptr<const AnimatorController> HumanoidController::Create() {
    using C = AnimatorCondition;
    using T = AnimatorParameterType;
    auto c = std::make_shared<AnimatorController>();
    const std::string simple(kSimpleWalk), hand(kHandCarryCartWalk), trolly(kTrollyCartWalk);
    c->AddParameter(simple, T::Bool);
    c->AddParameter(hand, T::Bool);
    c->AddParameter(trolly, T::Bool);
    c->AddParameter(std::string(kIdle), T::Bool);
    // Starting at the reference speed gives a speed scale of 1 until someone sets another value.
    c->AddParameter(std::string(kSpeed), T::Float, kReferenceWalkSpeed);

    // Breathing is slow; a walk cycle is two steps.
    c->AddState({.name = std::string(kIdleState), .length = 4.0f});
    c->AddState({.name = std::string(kWalkState),
                 .length = 1.0f,
                 .speedParameter = std::string(kSpeed),
                 .speedReference = kReferenceWalkSpeed});
    c->AddState({.name = std::string(kWalkWithCartState),
                 .length = 1.1f,
                 .speedParameter = std::string(kSpeed),
                 .speedReference = kReferenceWalkSpeed});

    const float fade = kCrossFadeSeconds;
    const std::string cart(kWalkWithCartState), walk(kWalkState), idle(kIdleState);
    // Any state: a cart walk wins over a plain walk, and no walk at all is standing.
    c->AddTransition({.to = cart, .conditions = {C::IsTrue(hand)}, .duration = fade});
    c->AddTransition({.to = cart, .conditions = {C::IsTrue(trolly)}, .duration = fade});
    // Testing both cart flags as false keeps this apart from the cart transitions. Every
    // combination of the three flags thus leads to one state: with simple and hand both set, the
    // cart walk is chosen.
    c->AddTransition({.to = walk,
                      .conditions = {C::IsTrue(simple), C::IsFalse(hand), C::IsFalse(trolly)},
                      .duration = fade});
    c->AddTransition({.to = idle,
                      .conditions = {C::IsFalse(simple), C::IsFalse(hand), C::IsFalse(trolly)},
                      .duration = fade});
    return c;
}

}  // namespace sup
