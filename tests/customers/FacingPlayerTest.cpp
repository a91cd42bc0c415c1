// What turns toward the player: the cart-wait bubble about the vertical axis only, every frame;
// a shown mood emoji wholly, every 0.1 s while shown.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "checkout/GameManager.h"
#include "customers/CustomerScene.h"

namespace sup {
namespace {

// Adds a player to look at, 1.6 above its start position, and the GameManager that refers to it.
// The base SetUp has to come first, since the GameManager is added to the managers object it
// creates.
class FacingPlayerTest : public test::CustomerScene {
  protected:
    void SetUp() override {
        CustomerScene::SetUp();
        world.BeginBatch();
        player = &world.CreateObject("player");
        player->transform().SetPosition(store.playerStartPosition->transform().position() +
                                        Vec3{0, 1.6f, 0});
        game = &managers->AddComponent<GameManager>();
        game->player = player;
        world.EndBatch();
    }
    // The angle in degrees between the object's forward and the way to the point.
    static float AngleToward(const GameObject& object, Vec3 point, bool planar) {
        // The angle comes from the dot product divided by both lengths: forward (0, 0, 1) and a
        // way of (1, 0, 1) give 1 / 1.414, or 45 degrees. The point must not coincide with the
        // object, or the length is zero.
        Vec3 to = point - object.transform().position();
        Vec3 forward = object.transform().forward();
        // Dropping the height from both vectors leaves only the turn about the vertical axis.
        if (planar) to.y = forward.y = 0;
        const float cosine = (to.x * forward.x + to.y * forward.y + to.z * forward.z) /
                             (to.Length() * forward.Length());
        // Rounding can push the cosine slightly past 1, where acos gives NaN, hence the clamp.
        return std::acos(std::clamp(cosine, -1.0f, 1.0f)) * 180.0f / 3.14159265f;
    }
    GameObject* player = nullptr;
    GameManager* game = nullptr;
};

TEST_F(FacingPlayerTest, TheCartWaitBubbleTurnsTowardThePlayerWithoutTilting) {
    SetFreeCarts({0, 0, 0, 0, 0});
    MovementSM& sm = AddCustomer();
    // With no cart free this call shows the bubble.
    sm.PickUpCart();
    ASSERT_TRUE(sm.cartWaitTimer->activeSelf());
    test::StepFrames(world, 1);
    const GameObject& bubble = *sm.cartWaitTimer;
    EXPECT_LT(AngleToward(bubble, player->transform().position(), true), 1.0f);
    EXPECT_NEAR(bubble.transform().forward().y, 0, 1e-4f) << "no tilt";
    player->transform().Translate({3, 0, -2});
    test::StepFrames(world, 1);
    EXPECT_LT(AngleToward(bubble, player->transform().position(), true), 1.0f);
}

TEST_F(FacingPlayerTest, AShownEmojiKeepsLookingAtThePlayerUntilHidden) {
    MovementSM& sm = AddCustomer();
    sm.SetExpession(1);
    const GameObject& angry = *sm.angryExpression;
    ASSERT_TRUE(angry.activeSelf());
    EXPECT_LT(AngleToward(angry, player->transform().position(), false), 1.0f);
    player->transform().Translate({2, 0, 2});
    // Longer than the 0.1 s between turns, so at least one turn falls after the player's move.
    test::StepSeconds(world, 0.15f);
    EXPECT_LT(AngleToward(angry, player->transform().position(), false), 1.0f);
    sm.SetExpession(-1);
    // Time for a turn still pending when the emoji was hidden; the rotation taken afterwards is
    // then the resting one, and 0.3 s more would show any further turn.
    test::StepSeconds(world, 0.15f);
    player->transform().Translate({-4, 0, 0});
    const Quat before = angry.transform().rotation();
    test::StepSeconds(world, 0.3f);
    EXPECT_EQ(angry.transform().rotation(), before) << "a hidden emoji no longer turns";
}

// A customer that waits for missing products is among those restocking signals reach, once.
TEST_F(FacingPlayerTest, AWaitingCustomerIsListedForRestockingSignalsOnce) {
    // The customer is put at its first shelf by hand, with that shelf marked as not completely
    // visited. The second call repeats the first, and neither the manager's list nor the shelf
    // indexes may grow.
    MovementSM& sm = AddCustomer();
    sm.nextTargetPositionIndex = 1;
    sm.currentShelfIndex = 1;
    sm.customer.shelvesToVisit[0].shelfIsNotCompletelyVisited = true;
    sm.MoveToPartiallyVisitedShelves();
    sm.MoveToPartiallyVisitedShelves();
    ASSERT_EQ(game->movementSMList.size(), 1u);
    EXPECT_EQ(game->movementSMList[0].get(), &sm);
    EXPECT_TRUE(sm.customerIsVisitingPartiallyVisitedShelves);
    EXPECT_EQ(sm.partiallyVisitedShelvesIndexes, std::vector<int>{0}) << "each shelf once";
}

}  // namespace
}  // namespace sup
