// The on-screen controls and the input controller: what a finger on the walk stick or the look
// area, or the device's own walk and look input, becomes in the player's input state.

#include <cmath>
#include <string>

#include "PlayerFixture.h"
#include "platform/core/Log.h"

namespace sup::test {

namespace {

// The offsets are in stick radii with y up, so a case holds whatever size or place the stick has
// on the screen. The test turns them into pixels.
struct StickCase {
    std::string name;
    Vec2 finger;  // offset from the stick's centre in stick radii, y up
    Vec2 move;    // the input state's move
};

class StickMapping : public PlayerFixture, public ::testing::WithParamInterface<StickCase> {};

}  // namespace

// HalfForward, traced: the finger sits half a radius above the centre, the stick reads 0.5 and the
// controller multiplies forward by 1.1, giving 0.55. Strafe is divided by 1.4 instead, so a full
// push right gives about 0.714.
TEST_P(StickMapping, FingerOnTheStickBecomesDampedStrafeAndAmplifiedForward) {
    const StickCase& c = GetParam();
    const Vec2 centre = StickCentre();
    const float r = StickRadius();
    events->PointerDown(centre, 1);
    // Screen pixels run downwards, so the case's upward y is negated. The same pointer id has to
    // be used from press to release for the drag to be one finger.
    events->PointerMove(centre + Vec2{c.finger.x * r, -c.finger.y * r}, 1);
    Frames(1);
    EXPECT_NEAR(playerInput().move.x, c.move.x, 1e-4f);
    EXPECT_NEAR(playerInput().move.y, c.move.y, 1e-4f);
    events->PointerUp(centre, 1);
    Frames(1);
    EXPECT_EQ(playerInput().move, Vec2{}) << "releasing the stick stops the walk input";
}

INSTANTIATE_TEST_SUITE_P(
    Player, StickMapping,
    ::testing::Values(
        StickCase{"FullRight", {1, 0}, {1 / 1.4f, 0}},
        StickCase{"FullLeft", {-1, 0}, {-1 / 1.4f, 0}}, StickCase{"FullForward", {0, 1}, {0, 1.1f}},
        StickCase{"FullBack", {0, -1}, {0, -1.1f}}, StickCase{"HalfForward", {0, 0.5f}, {0, 0.55f}},
        StickCase{"PastTheRimClampsToTheCircle", {0, 3}, {0, 1.1f}},
        StickCase{"DiagonalPastTheRim", {2, 2}, {std::sqrt(0.5f) / 1.4f, std::sqrt(0.5f) * 1.1f}}),
    [](const auto& info) { return info.param.name; });

TEST_F(PlayerFixture, WithNoFingerOnTheStickTheDeviceWalkInputGoesThroughTheSameScaling) {
    input.move = {1, 0};
    Frames(1);
    EXPECT_NEAR(playerInput().move.x, 1 / 1.4f, 1e-5f);
    input.move = {0, 1};
    Frames(1);
    EXPECT_NEAR(playerInput().move.y, 1.1f, 1e-5f);

    // A finger on the stick wins over the keys.
    const Vec2 centre = StickCentre();
    // The device input is still fully forward here, so the y of 0 shows that the finger replaces
    // it and is not added to it. Pressing off centre already counts as a deflection, with no move
    // event needed.
    events->PointerDown(centre + Vec2{StickRadius(), 0}, 2);
    Frames(1);
    EXPECT_NEAR(playerInput().move.x, 1 / 1.4f, 1e-4f);
    EXPECT_NEAR(playerInput().move.y, 0, 1e-4f);
}

// The stick is asked directly with no frame in between, so these are its own values, before the
// controller's 1.4 and 1.1 scaling.
TEST_F(PlayerFixture, StickSnappingAndDeadZone) {
    FixedJoystick& stick = *controls.fixedJoystick;
    stick.snapX = stick.snapY = true;
    input.move = {0.3f, 0.9f};  // mostly forward: the snapped strafe is 0
    EXPECT_FLOAT_EQ(stick.Horizontal(), 0);
    EXPECT_FLOAT_EQ(stick.Vertical(), 1);
    input.move = {0.7f, 0.7f};
    EXPECT_FLOAT_EQ(stick.Horizontal(), 1);
    EXPECT_FLOAT_EQ(stick.Vertical(), 1);
    stick.snapX = stick.snapY = false;
    // The input {0.1, 0.1} is about 0.14 long, inside the 0.2 dead zone, so both axes drop to 0.
    stick.deadZone = 0.2f;
    input.move = {0.1f, 0.1f};
    EXPECT_EQ(stick.Direction(), Vec2{});
}

// Ten pixels of drag make one axis unit: 40 pixels up turn the pitch by -4 times the rotation
// speed, where a negative pitch looks up. The pitch is read after one frame, the main camera's
// direction after a second.
TEST_F(PlayerFixture, DraggingTheLookAreaUpLooksUpAndRightTurnsRight) {
    const Vec2 start{1500, 600};
    const float yawBefore = body().eulerAngles().y;
    events->PointerDown(start, 3);
    events->PointerMove(start + Vec2{0, -40}, 3);  // 40 pixels up the screen
    Frames(1);
    EXPECT_FLOAT_EQ(controls.touchPad->GetAxis("Mouse Y"), 0) << "the delta belongs to one frame";
    EXPECT_NEAR(fpc().cameraPitch(), -4 * FirstPersonController::kStartRotationSpeed, 1e-3f);
    Frames(1);
    const Vec3 sight = player.mainCamera->transform().forward();
    EXPECT_GT(sight.y, 0.1f) << "an upward drag raises the view";

    // The delta counts from the finger's last position, not from where it was pressed. Keeping y
    // at -40 therefore leaves a purely sideways drag of 30 pixels, or 3 units.
    events->PointerMove(start + Vec2{30, -40}, 3);  // 30 pixels to the right
    Frames(1);
    EXPECT_NEAR(maths::WrapAngle(body().eulerAngles().y - yawBefore),
                3 * FirstPersonController::kStartRotationSpeed, 1e-2f);
    events->PointerUp(start, 3);
}

TEST_F(PlayerFixture, TouchPadAxesReadTheDragThenTheDeviceLook) {
    TouchPad& pad = *controls.touchPad;
    input.look = {20, -10};  // a captured mouse: pixels, y down
    EXPECT_FLOAT_EQ(pad.GetAxis("Mouse X"), 2);
    EXPECT_FLOAT_EQ(pad.GetAxis("Mouse Y"), 1);

    // This finger is put straight into the input state, bypassing the event system, so the pad has
    // no drag of its own. The device look of {20, -10} is still set, yet it is ignored while a
    // finger is down.
    input.pointers.push_back({.id = 5, .down = true});  // a finger held elsewhere
    EXPECT_FLOAT_EQ(pad.GetAxis("Mouse X"), 0) << "a finger on the stick must not turn the view";
    input.pointers.clear();

    ScopedLogCapture log;
    EXPECT_FLOAT_EQ(pad.GetAxis("Mouse Z"), 0);
    EXPECT_TRUE(log.Contains("TouchPad has no axis named \"Mouse Z\""));
}

// The held walk input is dropped, not queued. Once the flag clears, the next frame picks up the
// current value without a fresh press.
TEST_F(PlayerFixture, NothingIsFedWhileTheExitFromTheScanningViewRuns) {
    controls.inputController->exitFromScanView = true;
    input.move = {0, 1};
    Frames(2);
    EXPECT_EQ(playerInput().move, Vec2{});
    controls.inputController->exitFromScanView = false;
    Frames(1);
    EXPECT_NEAR(playerInput().move.y, 1.1f, 1e-5f);
}

TEST_F(PlayerFixture, TouchLookInputWritesTheLookUntilTheNextUpdate) {
    controls.inputController->TouchLookInput({0.5f, 0.25f});
    EXPECT_EQ(playerInput().look, (Vec2{0.5f, 0.25f}));
    Frames(1);
    EXPECT_EQ(playerInput().look, Vec2{}) << "the touch pad's axes overwrite it every frame";
}

// While switching is frozen, a new device scheme does not show in currentControlScheme; lifting
// the freeze makes it show at once, before any frame runs. The scheme decides the look scale: 100
// pixels up are 10 units, which a mouse applies whole, while touch multiplies them by the frame
// time, about a sixth of one unit.
TEST_F(PlayerFixture, FrozenControlSchemeKeepsTheLookRateOfTheSchemeAtStart) {
    EXPECT_TRUE(playerInput().neverAutoSwitchControlSchemes());
    input.controlScheme = "Touch";
    EXPECT_EQ(playerInput().currentControlScheme(), "KeyboardMouse");
    playerInput().SetNeverAutoSwitchControlSchemes(false);
    EXPECT_EQ(playerInput().currentControlScheme(), "Touch");

    // Touch and pads give a rate: the look is scaled by the frame time.
    input.look = {0, -100};
    Frames(1);
    EXPECT_NEAR(fpc().cameraPitch(), -10 * FirstPersonController::kStartRotationSpeed * kFrame,
                1e-3f);
}

}  // namespace sup::test
