// The mood emoji above the customer, kept turned toward the player while shown.

#include <cstddef>

#include "checkout/GameManager.h"
#include "customers/MovementSM.h"

namespace sup {

namespace {

constexpr float kEmojiTurnSeconds = 0.1f;

}  // namespace

// -1 hides all three faces; 0 shows the satisfied one, 1 the angry one and 2 the unsatisfactory
// one. Other values change nothing.
void MovementSM::SetExpession(int i) {
    // The satisfied face is entry 0 of the list that SetCustomerExpression also switches. With an
    // empty list the reference is null, and codes 0 to 2 then do nothing.
    const Ref<GameObject> satisfied =
        expressionsAtCartAvailability.empty() ? Ref<GameObject>() : expressionsAtCartAvailability[0];
    if (i == -1) {
        SetShown(angryExpression, false);
        SetShown(Expression_Unsatisfactory, false);
        SetShown(satisfied, false);
        return;
    }
    if (i < 0 || i > 2) return;
    if (!angryExpression || !Expression_Unsatisfactory || !satisfied) return;
    const Ref<GameObject> shown[] = {satisfied, angryExpression, Expression_Unsatisfactory};
    SetShown(angryExpression, i == 1);
    SetShown(Expression_Unsatisfactory, i == 2);
    SetShown(satisfied, i == 0);
    // Started after the face is shown, because the routine ends as soon as it finds its face
    // inactive.
    StartRoutine(MoveExpressionEmojiTowardsPlayer(shown[i]));
}

// The reference is taken by value, so the routine keeps its own copy after SetExpession has
// returned.
Routine MovementSM::MoveExpressionEmojiTowardsPlayer(Ref<GameObject> expression) {
    while (expression && expression->activeSelf()) {
        // Looks at the player's full position, so unlike the bubbles the emoji also tilts up or
        // down.
        if (const GameObject* player = Player())
            expression->transform().LookAt(player->transform().position());
        co_await WaitSeconds(kEmojiTurnSeconds);
    }
}

// While shown, the bubbles turn toward the player about the vertical axis only.
void MovementSM::TurnBubblesTowardPlayer() {
    const GameObject* player = Player();
    if (!player) return;
    for (const Ref<GameObject>* bubble : {&outOfStockItemsHud, &cartWaitTimer}) {
        GameObject* b = bubble->get();
        if (!b || !b->activeInHierarchy()) continue;
        Vec3 target = player->transform().position();
        target.y = b->transform().position().y;
        b->transform().LookAt(target);
    }
}

}  // namespace sup
