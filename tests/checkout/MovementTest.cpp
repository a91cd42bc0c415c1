// Walking, falling, jumping and looking on the character capsule.

#include <cmath>
#include <vector>

#include "PlayerFixture.h"

namespace sup::test {

// The 90 frames are 1.5 s, long enough for the ramp to end. Successive speeds may dip by up to
// 0.05, so the check is for a rise without real drops, not for a strictly growing series.
TEST_F(PlayerFixture, WalkSpeedRampsUpSnapsToTheTargetAndRunsDownToZero) {
    input.move = {0, 1};
    Frames(2);  // the controller may read the input a frame after the stick moved
    const float first = fpc().speed();
    EXPECT_GT(first, 0);
    EXPECT_LT(first, fpc().MoveSpeed);
    EXPECT_FLOAT_EQ(first * 1000, std::nearbyint(first * 1000)) << "rounded to 3 decimals";

    std::vector<float> speeds;
    for (int i = 0; i < 90; ++i) {
        Frames(1);
        speeds.push_back(fpc().speed());
    }
    EXPECT_FLOAT_EQ(speeds.back(), fpc().MoveSpeed) << "within 0.1 of the target it snaps";
    for (std::size_t i = 1; i < speeds.size(); ++i) EXPECT_GE(speeds[i], speeds[i - 1] - 0.05f);
    EXPECT_GT(position().z, 3) << "the player walked forward";
    EXPECT_NEAR(position().x, 0, 0.05f);

    input.move = {};
    Frames(2);
    const float braking = fpc().speed();
    EXPECT_LT(braking, fpc().MoveSpeed);
    EXPECT_GT(braking, 0) << "the speed drops towards 0 at the change rate, not at once";
    Seconds(1.5f);
    EXPECT_FLOAT_EQ(fpc().speed(), 0);
    const float stoppedAt = position().z;
    // A speed of 0 must also mean no drift, so the position is compared again ten frames later.
    Frames(10);
    EXPECT_FLOAT_EQ(position().z, stoppedAt);
}

// Sprint is written into the player's input state directly and the device supplies just the walk
// direction. The wait lets the speed settle before the exact comparison.
TEST_F(PlayerFixture, SprintSetsTheSpeed) {
    playerInput().sprint = true;
    input.move = {0, 1};
    Seconds(1.5f);
    EXPECT_FLOAT_EQ(fpc().speed(), fpc().SprintSpeed);
}

TEST_F(PlayerFixture, AnalogMovementScalesTheSpeedByTheStickDeflection) {
    playerInput().analogMovement = true;
    input.move = {0, 0.5f};  // the controller makes it 0.55
    Seconds(1.5f);
    EXPECT_NEAR(fpc().speed(), fpc().MoveSpeed * 0.55f, 0.02f);
}

// Strafing has to turn with the body: if it used the world's x axis, x would grow here and z would
// stay at 0.
TEST_F(PlayerFixture, StrafeFollowsThePlayersRight) {
    Place({0, 0.02f, 0}, 90);  // facing +x: its right is -z
    input.move = {1, 0};
    Seconds(1);
    EXPECT_LT(position().z, -1);
    EXPECT_NEAR(position().x, 0, 0.05f);
}

// The body hangs 2 m up, so a fall would show in y and a step in z. The look of 10 pixels is one
// unit, about 3 degrees a frame at the starting rotation speed, so passing 10 degrees takes
// several frames of turning.
TEST_F(PlayerFixture, StoppedPlayerNeitherWalksNorFallsButStillLooks) {
    fpc().stopPlayer = true;
    body().SetPosition({0, 2, 0});
    input.move = {0, 1};
    input.look = {10, 0};
    const float yaw = body().eulerAngles().y;
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(position().y, 2);
    EXPECT_FLOAT_EQ(position().z, 0);
    EXPECT_GT(maths::WrapAngle(body().eulerAngles().y - yaw), 10);
}

TEST_F(PlayerFixture, GravityPullsThePlayerToTheFloorAndAJumpLiftsIt) {
    body().SetPosition({0, 3, 0});
    Frames(3);
    EXPECT_FALSE(fpc().Grounded);
    EXPECT_LT(fpc().verticalVelocity(), 0);
    Seconds(1.5f);
    EXPECT_TRUE(fpc().Grounded);
    EXPECT_NEAR(position().y, 0, 0.05f);
    EXPECT_FLOAT_EQ(fpc().verticalVelocity(), -2 + fpc().Gravity * kFrame)
        << "the floor holds it at -2 plus one frame of gravity";

    // The launch speed is the one that reaches JumpHeight against gravity, v = sqrt(2gh), with the
    // minus sign because Gravity is negative. Gravity is added in the same frame, so the reading
    // is already one step lower.
    playerInput().jump = true;
    Frames(1);
    const float launch = std::sqrt(fpc().JumpHeight * -2 * fpc().Gravity);
    EXPECT_NEAR(fpc().verticalVelocity(), launch + fpc().Gravity * kFrame, 1e-4f);
    float peak = 0;
    // The height is sampled each frame for one second, since the top of the jump falls on no known
    // frame.
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        peak = std::max(peak, position().y);
    }
    // The ground sphere reaches 0.36 m below the feet, so the launch speed is held for the
    // first few frames off the floor and the jump rises above JumpHeight.
    EXPECT_GT(peak, fpc().JumpHeight);
    EXPECT_LT(peak, fpc().JumpHeight + 0.5f);
    EXPECT_FALSE(playerInput().jump) << "the jump is used up once airborne";
    Seconds(1);
    EXPECT_TRUE(fpc().Grounded);
    EXPECT_NEAR(position().y, 0, 0.05f);
}

// Looking up lowers the pitch, so BottomClamp is the limit for looking up and TopClamp the one for
// looking down. 4000 pixels are 400 units, far past either limit in a single frame.
TEST_F(PlayerFixture, PitchIsClampedAndSmallLookIsIgnored) {
    input.look = {0, -4000};  // a huge upward look
    Frames(1);
    EXPECT_FLOAT_EQ(fpc().cameraPitch(), fpc().BottomClamp);
    input.look = {0, 4000};
    Frames(2);
    EXPECT_FLOAT_EQ(fpc().cameraPitch(), fpc().TopClamp);

    // Yaw has no clamp, so it is the reading that shows the small look was dropped; the pitch
    // already rests on its limit.
    input.look = {0.5f, 0.5f};  // 0.05 per axis: below the look threshold
    const float yaw = body().eulerAngles().y;
    Frames(1);
    EXPECT_FLOAT_EQ(fpc().cameraPitch(), fpc().TopClamp);
    EXPECT_FLOAT_EQ(body().eulerAngles().y, yaw);
}

// The fixture has already run one frame, so the component's start has replaced whatever value the
// field had before.
TEST_F(PlayerFixture, RotationSpeedBecomesThreeAtStart) {
    EXPECT_FLOAT_EQ(fpc().RotationSpeed, 3);
}

}  // namespace sup::test
