// The trigger volumes the player walks into and the scanning view behind the counter: entering
// and leaving it, the 1 s freeze, the exit button's 0.5 s routine and the items camera's field
// of view by screen shape.

#include <cmath>
#include <optional>
#include <string>

#include "PlayerFixture.h"
#include "platform/core/Log.h"
#include "platform/ui/CanvasGroup.h"

namespace sup::test {

namespace {

// Stands in for the customer at the counter. It counts the calls instead of keeping a flag, so a
// test can tell one hiding of the hints from several.
class CounterCustomer : public CheckoutCustomer {
  public:
    int hintsHidden = 0;
    bool IsOutOfStockTimerRunning() const override { return false; }
    void DeactiveInstructionAtItems() override { ++hintsHidden; }
};

}  // namespace

// The counter volume covers x from -2 to 22 and z from 5 to 21. The scanning point at z 20 is
// therefore inside, so being moved there does not count as leaving, while the exit point at z 26
// is outside.
class ScanningView : public PlayerFixture {
  protected:
    void SetUp() override {
        // The counter volume lies ahead; the scanning point (20, 0, 20) is inside it too.
        counter = &Trigger("CounterParticle", {10, 1, 13}, {24, 2, 16}, "CounterParticle");
    }
    // Walks forward until the counter volume switches the view.
    void WalkIntoTheCounter() {
        // This start is 5 m short of the volume's front face, so the player enters by walking and
        // not by being placed.
        Place({10, 0.02f, 0});
        input.move = {0, 1};
        // The loop stops on the first frame that sets the flag, or after 240 frames (4 s) if none
        // does. The walk input is then cleared so that it cannot carry over into the scanning
        // view.
        for (int i = 0; i < 240 && !gm->isPlayerAtCounter; ++i) Frames(1);
        input.move = {};
        // A fatal assertion in a helper returns from the helper alone; the calling test goes on
        // with its own checks.
        ASSERT_TRUE(gm->isPlayerAtCounter);
    }
    CanvasGroup& joystickPanel() { return *controls.joyStickPanel->GetComponent<CanvasGroup>(); }
    GameObject* counter = nullptr;
};

TEST_F(ScanningView, WalkingIntoTheCounterVolumeSwitchesToTheScanningView) {
    EXPECT_EQ(gm->counterVirtualCamera->priority(), 0);
    WalkIntoTheCounter();
    EXPECT_EQ(gm->counterVirtualCamera->priority(), 100);
    EXPECT_TRUE(fpc().stopPlayer);
    EXPECT_FALSE(gm->counterParticles->isPlaying());
    EXPECT_FLOAT_EQ(joystickPanel().alpha(), 0);
    EXPECT_FALSE(joystickPanel().interactable);
    EXPECT_FALSE(joystickPanel().blocksRaycasts);
    EXPECT_NEAR(position().x, 20, 1e-4f);
    EXPECT_NEAR(position().z, 20, 1e-4f);
    // A half turn may wrap to 180 or to -180, so the sign is dropped.
    EXPECT_NEAR(std::abs(maths::WrapAngle(body().eulerAngles().y)), 180, 1e-3f);
    EXPECT_TRUE(exitButton->activeSelf());
    EXPECT_FALSE(controls.knob->activeSelf());
    EXPECT_EQ(calls.Count(HudCall::ScanningViewSetUp), 1);
    EXPECT_FLOAT_EQ(gm->itemsMainCamera->fieldOfView, 59) << "1920 x 1080 is wider than 1.7";
}

TEST_F(ScanningView, EnteringFreezesThePlayerForExactlyOneSecond) {
    WalkIntoTheCounter();
    input.move = {0, 1};
    // The two waits bracket the second: still frozen at 0.95 s, free at 1.05 s. Forward is held
    // throughout, so a freeze that let input through would move z.
    Seconds(0.95f);
    EXPECT_TRUE(fpc().stopPlayer);
    EXPECT_NEAR(position().z, 20, 1e-4f) << "frozen: the walk input does nothing";
    Seconds(0.1f);
    EXPECT_FALSE(fpc().stopPlayer);
    EXPECT_FLOAT_EQ(joystickPanel().alpha(), 0) << "the joystick panel stays hidden";
}

TEST_F(ScanningView, WalkingOutRestoresTheWalkingView) {
    WalkIntoTheCounter();
    // Waits out the one-second freeze, so that its end cannot mix with the changes made on
    // leaving.
    Seconds(1.1f);
    // z = -10 is well outside the volume, and the frames inside Place let the physics report the
    // exit.
    Place({10, 0.02f, -10});
    EXPECT_FALSE(gm->isPlayerAtCounter);
    EXPECT_EQ(gm->counterVirtualCamera->priority(), 0);
    EXPECT_TRUE(gm->counterParticles->isPlaying());
    EXPECT_FLOAT_EQ(gm->itemsMainCamera->fieldOfView, 60);
    EXPECT_FLOAT_EQ(joystickPanel().alpha(), 1);
    EXPECT_TRUE(joystickPanel().interactable);
    EXPECT_TRUE(joystickPanel().blocksRaycasts);
    EXPECT_FALSE(exitButton->activeSelf());
    EXPECT_TRUE(controls.knob->activeSelf()) << "touch look works again after walking out";
}

TEST_F(ScanningView, ExitButtonMovesThePlayerOutAtOnceAndGivesControlBackHalfASecondLater) {
    CounterCustomer& customer = world.CreateObject("customer").AddComponent<CounterCustomer>();
    gm->currentCustomerMovementFS = customer;
    WalkIntoTheCounter();
    Seconds(1.1f);
    // 85 differs from the walking value of 60, so the last check proves that the way out sets it
    // again.
    gm->itemsMainCamera->fieldOfView = 85;

    // No frame runs between this call and the checks below it, so they cover what happens inside
    // the call itself. The re-enabling of the controller comes from the delayed routine.
    gm->ExitFromScanningView();
    EXPECT_EQ(customer.hintsHidden, 1);
    EXPECT_TRUE(controls.inputController->exitFromScanView);
    EXPECT_FALSE(fpc().enabled());
    EXPECT_FALSE(exitButton->activeSelf());
    EXPECT_TRUE(controls.knob->activeSelf());
    EXPECT_NEAR(position().z, 26, 1e-4f) << "at the exit point at once";

    // At 0.45 s the exit from the volume has already switched the view back, while the controller
    // is still off. The two steps are independent, and control returns between 0.45 and 0.55 s.
    Seconds(0.45f);
    EXPECT_FALSE(fpc().enabled());
    EXPECT_FALSE(gm->isPlayerAtCounter) << "leaving the volume switched the view back";
    EXPECT_EQ(gm->counterVirtualCamera->priority(), 0);
    Seconds(0.1f);
    EXPECT_TRUE(fpc().enabled());
    EXPECT_FALSE(controls.inputController->exitFromScanView);
    EXPECT_FLOAT_EQ(gm->itemsMainCamera->fieldOfView, 60);
}

TEST_F(ScanningView, LeavingTheCounterWithoutAnInputControllerLogsAndStillSwitchesBack) {
    WalkIntoTheCounter();
    // Cleared after entering, so the way in runs normally and just the way out meets the null
    // reference. The view must switch back even so.
    fpc().inputController = nullptr;
    ScopedLogCapture log;
    Place({10, 0.02f, -10});
    EXPECT_TRUE(log.Contains(
        "Assign reference of input Contrller in inspetor at FirstPerson Controller script"));
    EXPECT_FALSE(gm->isPlayerAtCounter);
    EXPECT_EQ(gm->counterVirtualCamera->priority(), 0);
}

// The door volume covers z from 3.5 to 4.5 and the player needs many frames to cross it. A count
// of 1 shows that the alert follows the entry and not each frame spent inside.
TEST_F(PlayerFixture, DoorVolumeShowsTheDoorAlertOncePerEntry) {
    Trigger("Door", {0, 1, 4}, {4, 2, 1}, "Door");
    input.move = {0, 1};
    Seconds(2.5f);
    input.move = {};
    EXPECT_GT(position().z, 6);
    EXPECT_EQ(calls.Count(HudCall::DoorAlertOpening), 1);
}

namespace {
struct FovCase {
    int width;
    int height;
    std::optional<float> fov;  // none: the items camera keeps its value
};
class ItemsCameraFov : public ScanningView, public ::testing::WithParamInterface<FovCase> {};
}  // namespace

TEST_P(ItemsCameraFov, FollowsTheScreenShapeOnEntering) {
    const FovCase& c = GetParam();
    // The shape is read on entering, so the size has to change before the walk.
    device.screenWidth = c.width;
    device.screenHeight = c.height;
    EXPECT_EQ(GameManager::ItemsCameraFovForAspect(float(c.width) / float(c.height)), c.fov);
    // None of the cases yields 42, so finding it afterwards means the camera was left untouched.
    gm->itemsMainCamera->fieldOfView = 42;
    WalkIntoTheCounter();
    EXPECT_FLOAT_EQ(gm->itemsMainCamera->fieldOfView, c.fov.value_or(42));
}

// The shapes are about 2.17, 1.6, 1.33 and 1.25. The narrower the screen, the wider the field of
// view, until 1.25, for which there is no value.
INSTANTIATE_TEST_SUITE_P(Player, ItemsCameraFov,
                         ::testing::Values(FovCase{2340, 1080, 59}, FovCase{1600, 1000, 65},
                                           FovCase{2048, 1536, 85},
                                           FovCase{1250, 1000, std::nullopt}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

// Each field starts away from its cleared value, so a reset that skipped one would show. The two
// ids must survive.
TEST_F(PlayerFixture, ResetValuesClearsTheScanCountersButNotTheScannedIds) {
    gm->total_itemsNeedToBeScanned = 4;
    gm->totalProductsScanned = 3;
    gm->sucessfullyScannedProductsCount = 2;
    gm->isScanningStarted = true;
    gm->itemsScannedIds = {"milk3", "bread7"};
    gm->ResetValues();
    EXPECT_EQ(gm->total_itemsNeedToBeScanned, 0);
    EXPECT_EQ(gm->totalProductsScanned, 0);
    EXPECT_EQ(gm->sucessfullyScannedProductsCount, 0);
    EXPECT_FALSE(gm->isScanningStarted);
    EXPECT_EQ(gm->itemsScannedIds.size(), 2u);
}

TEST_F(PlayerFixture, DragPausesForHalfASecondAndTheBasketVolumeSwitches) {
    // Dragging is blocked at once, without a frame, and comes back between 0.45 and 0.55 s.
    gm->StopDragForAMoment();
    EXPECT_FALSE(gm->isReadyForDrag);
    Seconds(0.45f);
    EXPECT_FALSE(gm->isReadyForDrag);
    Seconds(0.1f);
    EXPECT_TRUE(gm->isReadyForDrag);

    BoxCollider* basket =
        Trigger("Basket", {0, 1, -5}, {1, 1, 1}, "Basket").GetComponent<BoxCollider>();
    // The manager has to know the collider before SetBasketCollider is called. The switch acts on
    // the collider component, so the basket object itself stays active.
    gm->basketCollider = basket;
    gm->SetBasketCollider(false);
    EXPECT_FALSE(basket->enabled());
    gm->SetBasketCollider(true);
    EXPECT_TRUE(basket->enabled());
}

TEST_F(PlayerFixture, BuildersWireThePlayerIntoTheManagers) {
    EXPECT_TRUE(player.player->CompareTag("Player"));
    EXPECT_EQ(gm->firstPersonController.get(), &fpc());
    EXPECT_EQ(gm->inputController.get(), controls.inputController.get());
    EXPECT_EQ(gm->playerVirtualCamera.get(), player.playerVirtualCamera.get());
    // 10 lies between the counter camera's two values, 0 and 100, which is what lets that one
    // number decide the view.
    EXPECT_EQ(player.playerVirtualCamera->priority(), 10);
    EXPECT_TRUE(player.cameraTarget->CompareTag("PlayerFollowCamera"));
    EXPECT_EQ(ui->Panel(UIManager::Panels::JoyStick), controls.joyStickPanel.get());
    // The fixture wires no such panel, and asking for it gives null, so callers have to check.
    EXPECT_EQ(ui->Panel(UIManager::Panels::MarketPlace), nullptr);
    EXPECT_EQ(fpc().inputController.get(), controls.inputController.get());
}

}  // namespace sup::test
