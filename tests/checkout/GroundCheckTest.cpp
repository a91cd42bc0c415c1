// Which shelf's floor zone the player stands on, read by the ray down from its feet.

#include "PlayerFixture.h"
#include "checkout/GroundCheck.h"
#include "common/Shelf.h"

namespace sup::test {

class GroundCheckFixture : public PlayerFixture {
  protected:
    void SetUp() override {
        // Shelf 4's zone: a thin plate just under the walking surface, as the store lays it.
        GameObject& zone = Trigger("shelfGrounds[4]", {0, -0.02f, 5}, {4, 0.06f, 2}, "ShelfGround");
        zone.AddComponent<store::Shelf>().shelfId = 4;
        gm->myBooleans.isGameStarted = true;
    }
    GroundCheck& check() { return *player.groundCheck; }
};

TEST_F(GroundCheckFixture, ShelfZoneGivesItsShelfAndPlainFloorGivesMinusOne) {
    Place({0, 0.02f, 5});
    EXPECT_TRUE(check().IsCageGround());
    EXPECT_EQ(gm->PlayerIsAtShelfNumber(), 4);

    Place({0, 0.02f, 0});
    EXPECT_FALSE(check().IsCageGround());
    EXPECT_EQ(gm->PlayerIsAtShelfNumber(), -1);
}

TEST_F(GroundCheckFixture, InTheAirTheLastShelfNumberStays) {
    Place({0, 0.02f, 5});
    ASSERT_EQ(gm->PlayerIsAtShelfNumber(), 4);
    fpc().stopPlayer = true;  // hold it up there
    Place({0, 1.5f, 5});
    EXPECT_FALSE(check().IsCageGround());
    EXPECT_EQ(gm->PlayerIsAtShelfNumber(), 4);
}

TEST_F(GroundCheckFixture, NothingIsReadBeforeTheGameStarts) {
    gm->myBooleans.isGameStarted = false;
    Place({0, 0.02f, 5});
    EXPECT_FALSE(check().IsCageGround());
    EXPECT_EQ(gm->PlayerIsAtShelfNumber(), -1);
}

}  // namespace sup::test
