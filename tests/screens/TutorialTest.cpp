// The tutorial's steps on the first level as the player meets them: the first bubble and what
// it lifts, a restart at the stored marker, the order lines during the first order, the first
// cart's cutscene, the bubble of the shelf purchase by device, the counter's drag guides, the
// tutorial-complete panel's pauses; and the alerts and bubbles of the serving flow it leans on.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "HudFixture.h"
#include "boot/ItemsManager.h"
#include "checkout/CutSceneManager.h"
#include "checkout/DragDrop.h"
#include "common/StaticVariables.h"
#include "platform/core/Camera.h"
#include "platform/ui/RectTransform.h"
#include "scenes/screens/TutorialBuilder.h"
#include "effects/UITweener.h"
#include "platform/core/World.h"
#include "save/CustomerJsonData.h"
#include "screens/Cart.h"

namespace sup::hud_test {
namespace {

// Plays the first level's tutorial through the UI's own handlers and checks the step it reaches.
// Progress is carried by tutorialCompletionState and the per-level served counts, which tests
// either earn by playing or write directly to start at a later step. Bubbles appear after a short
// delay, so an action is usually followed by PastReveal before the text is read. Derived fixtures
// add parameter tables for the cutscene, device and alert cases, and a counter scene with a camera
// for the drag guides.
class TutorialRun : public HudRun {
  protected:
    // Waits 2.5 s because the loading bar needs two seconds before play, and with it the tutorial,
    // begins.
    void Play() {
        widgets.playButton->Click();
        run->Step(2.5f);
    }
    // The bubble shows 0.1 s after each text.
    void PastReveal() { run->Step(0.2f); }
    std::string Bubble() {
        const GameObject* bubble = ui().tutorial.tutorialInstructionPanel.get();
        if (!bubble || !bubble->activeSelf()) return "";
        return ui().tutorial.tutorialInstructionText->text;
    }
    bool Reported(const std::string& event) {
        const auto& events = FirebaseManager::Instance->reportedEvents();
        return std::find(events.begin(), events.end(), event) != events.end();
    }
    // A missing canvas counts as not lifted, so a reference that was never set fails the
    // expectation instead of crashing the test.
    static bool Lifted(const Ref<Canvas>& canvas) {
        return canvas && canvas->overrideSorting && canvas->sortingOrder == UIManager::kLiftedOrder;
    }
    // Writes the records directly, which stands in for serving customers one by one; it raises no
    // event and shows no bubble by itself.
    void Served(int level0, int level1) {
        auto& records = CustomerJsonData::Instance->levelWiseCustomersDataList;
        records[0].totalServedCustomers = level0;
        records[1].totalServedCustomers = level1;
    }
    // Shop, shelf 0, its buy button: the first shelf as the player buys it.
    void BuyFirstShelf() {
        // The three calls follow the player's own order: the shelf is chosen in the open shop, and
        // GetShelf then buys the chosen one.
        ui().OpenStore(true);
        ui().ShelfClickedAtShop(0);
        ui().GetShelf();
    }
    // The first order's lines, created and started.
    void OrderLines(int products) {
        // Picks items 0_0 upward, one line for each. The frames afterwards are needed before Line
        // is used, since it indexes the cart without checking the range.
        for (int i = 0; i < products; ++i) ui().ItemClicked("0_" + std::to_string(i));
        ui().MoveToCart(0);
        Frames(2);
    }
    Cart& Line(int index) { return *ui().carts[static_cast<std::size_t>(index)]; }
};

TEST_F(TutorialRun, AFreshGameAsksForTheShopAboveTheDimmedScreen) {
    Play();
    PastReveal();
    EXPECT_EQ(Bubble(), "Click on the shop button.");
    EXPECT_EQ(ui().tutorial.tutorialInstructionText->fontSize, 46);
    EXPECT_TRUE(Reported("T_Started"));
    EXPECT_TRUE(ui().tutorial.overlay->activeSelf());
    EXPECT_TRUE(Lifted(ui().tutorial.storeButtonCanvas));
    EXPECT_TRUE(ui().tutorial.storeButton_Hand->activeSelf());
    // Of the three buttons checked here only the shop's stays usable, which keeps the player on
    // the step the bubble names.
    EXPECT_FALSE(ui().tutorial.marketPlaceButton->IsInteractable());
    EXPECT_FALSE(ui().tutorial.pauseButton->IsInteractable());
    EXPECT_TRUE(ui().tutorial.storeButton->IsInteractable());
}

TEST_F(TutorialRun, TheShopLeadsToTheFirstShelfAndItsBuyButton) {
    Play();
    ui().OpenStore(true);
    PastReveal();
    EXPECT_EQ(Bubble(), "Click on the buy button to buy a shelf.");
    EXPECT_TRUE(Reported("T_Shop_Opened"));
    EXPECT_TRUE(Lifted(ui().tutorial.firstShelfCardCanvas));
    EXPECT_TRUE(ui().tutorial.shelfButtonHand->activeSelf());
    EXPECT_FALSE(ui().tutorial.cartBackButton->IsInteractable()) << "the shop cannot be left";
    ui().ShelfClickedAtShop(0);
    PastReveal();
    EXPECT_EQ(Bubble(), "Click to get a new shelf.");
    EXPECT_TRUE(Lifted(ui().tutorial.shelfGetButtonCanvas));
    EXPECT_TRUE(ui().tutorial.shelfGetButtonHand->activeSelf());
    // Once the shelf is chosen its card is locked, leaving the lifted get button as the next tap.
    EXPECT_FALSE(ui().tutorial.drinkShelfButton->IsInteractable());
    ui().GetShelf();
    PastReveal();
    EXPECT_EQ(Bubble(), "Adding a new shelf in the super market.");
    EXPECT_TRUE(Reported("T_Shelf_Get"));
    // Reads the saved progress rather than the live value, since this is the marker a restart
    // picks up.
    EXPECT_EQ(Saved().tutorialCompletionState, 2);
    EXPECT_FALSE(ui().tutorial.overlay->activeSelf());
}

TEST_F(TutorialRun, ARestartAfterTheFirstShelfAsksForTheMarketplace) {
    Play();
    BuyFirstShelf();
    // Ends the first game completely, so the step shown next can come only from what was saved.
    // References taken from the first run must not be used after this.
    run.reset();
    HudRun::SetUp();  // the game again over the same data folder
    Play();
    PastReveal();
    EXPECT_EQ(Bubble(), "Click on market place button.");
    EXPECT_TRUE(Lifted(ui().tutorial.marketPlaceBtnCanvas));
    EXPECT_TRUE(ui().tutorial.marketPlaceHand->activeSelf());
    EXPECT_TRUE(ui().tutorial.overlay->activeSelf());
    EXPECT_FALSE(ui().tutorial.storeButton->IsInteractable());
}

TEST_F(TutorialRun, TheFirstOrdersLinesStopAtFourOneAfterTheOtherAndTheMinusDoesNothing) {
    Play();
    BuyFirstShelf();
    economy().tutorialCompletionState = 2;
    OrderLines(5);
    PastReveal();
    EXPECT_EQ(Bubble(), "Increase order quantity of each item.");
    EXPECT_FALSE(ui().payButton->IsInteractable());
    ASSERT_EQ(ui().cartLineCount, 5);
    // Each line starts at one, and three taps bring it to four. That hides its hand and moves
    // cartLineIndex to the next line, so the following pass finds its own index already current.
    for (int line = 0; line < 5; ++line) {
        EXPECT_EQ(ui().cartLineIndex, line);
        EXPECT_TRUE(Line(line).hand->activeSelf()) << "line " << line << " is highlighted";
        // Tried before the plus taps: a working minus would change the starting quantity and upset
        // the count to four.
        Line(line).DecreaseItemQuantity("");
        EXPECT_EQ(Line(line).itemQuantity, 1) << "the minus is locked";
        for (int tap = 0; tap < 3; ++tap) Line(line).IncreaseItemQuantity("");
        EXPECT_EQ(Line(line).itemQuantity, 4);
        EXPECT_FALSE(Line(line).hand->activeSelf());
    }
    PastReveal();
    EXPECT_EQ(Bubble(), "Click on the Pay button.");
    // Payment was locked when the lines appeared and opens only now that the fifth has reached
    // four.
    EXPECT_TRUE(ui().payButton->IsInteractable());
    EXPECT_TRUE(Lifted(ui().tutorial.paymentButtonCanvas));
    EXPECT_TRUE(ui().tutorial.paymentButtonHand->activeSelf());
    Line(4).IncreaseItemQuantity("");
    EXPECT_EQ(Line(4).itemQuantity, 4) << "a line stops at 4";
}

TEST_F(TutorialRun, ASingleOrderLineGoesStraightToPay) {
    Play();
    BuyFirstShelf();
    OrderLines(1);
    ASSERT_EQ(ui().cartLineCount, 1);
    // One plus three taps gives four on the only line. With no further line to highlight, the
    // tutorial has to move on to payment at once.
    for (int tap = 0; tap < 3; ++tap) Line(0).IncreaseItemQuantity("");
    PastReveal();
    EXPECT_EQ(Bubble(), "Click on the Pay button.");
    EXPECT_TRUE(ui().tutorial.paymentButtonHand->activeSelf());
}

// One row of the cutscene test: the customers already served on the first level, and the marker
// expected once the cutscene is over.
struct CartCutSceneCase {
    std::string name;
    int served0;
    int markerAfter;
};

class FirstCartCutScene : public TutorialRun,
                          public ::testing::WithParamInterface<CartCutSceneCase> {};

TEST_P(FirstCartCutScene, RaisesTheMarkerOnlyBeforeAnyCustomerIsServed) {
    Play();
    // Both rows start from marker 3, so NoneServed has to raise it to 4 while OneServed has to
    // leave it alone.
    economy().tutorialCompletionState = 3;
    Served(GetParam().served0, 0);
    CutSceneManager::Instance->PlayCartsBoughtCutScene({0}, 1);
    // Four seconds let the cutscene run out, so an unchanged marker means it was left alone and
    // not merely read too early.
    run->Step(4);
    EXPECT_EQ(economy().tutorialCompletionState, GetParam().markerAfter);
    // The saved marker, the bubble and the unlocked marketplace belong to the raised case; the
    // other row checks the marker alone.
    if (GetParam().markerAfter == 4) {
        EXPECT_EQ(Saved().tutorialCompletionState, 4);
        EXPECT_EQ(Bubble(), "Wait for customer.");
        EXPECT_TRUE(ui().tutorial.marketPlaceButton->IsInteractable());
    }
}

// The lambda turns the row's name into the test's name. GoogleTest accepts only letters, digits
// and underscores there, and names must be unique within the suite.
INSTANTIATE_TEST_SUITE_P(Tutorial, FirstCartCutScene,
                         ::testing::Values(CartCutSceneCase{"NoneServed", 0, 4},
                                           CartCutSceneCase{"OneServed", 1, 3}),
                         [](const auto& info) { return info.param.name; });

struct ShelfBubbleCase {
    std::string name;
    int deviceNumber;
    // The height the slide should end at, compared with the tween's target and not with where the
    // bubble is at that moment.
    float y;
};

class ShelfBubbleByDevice : public TutorialRun,
                            public ::testing::WithParamInterface<ShelfBubbleCase> {};

TEST_P(ShelfBubbleByDevice, SlidesToItsDevicesHeight) {
    Play();
    // Has to be set before the purchase, because buying the shelf is what shows the bubble and
    // fixes its target height.
    ui().deviceNumber = GetParam().deviceNumber;
    BuyFirstShelf();
    const GameObject& bubble = *ui().tutorial.tutorialInstructionPanel;
    const UITweener* slide = bubble.GetComponent<UITweener>();
    // Stops the test here if the bubble has no tween, since the next line dereferences it.
    ASSERT_TRUE(slide);
    EXPECT_EQ(slide->toPosition.y, GetParam().y);
}

// Device 0 expects a target of 1050, while 3 and 4 share -1600, so both outcomes of the device
// choice are covered.
INSTANTIATE_TEST_SUITE_P(Tutorial, ShelfBubbleByDevice,
                         ::testing::Values(ShelfBubbleCase{"Device0", 0, 1050},
                                           ShelfBubbleCase{"Device3", 3, -1600},
                                           ShelfBubbleCase{"Device4", 4, -1600}),
                         [](const auto& info) { return info.param.name; });

// The drag guides lie over the counter as the camera sees it: the first mark on the next product
// not yet scanned, the second on the scanner, the third on the basket, the paths between them and
// each hand sliding the whole way along its path.
class CounterGuides : public TutorialRun {
  protected:
    void SetUp() override {
        TutorialRun::SetUp();
        World& world = run->world;
        world.BeginBatch();
        // The guides as the game builds them, in place of the fixture's bare stand-ins.
        Tutorial& t = ui().tutorial;
        t.curvePoints.clear();
        t.curves.clear();
        t.dragHandPointers.clear();
        BuildCounterGuides(world, *widgets.canvas, t);
        GameObject& eye = world.CreateObject("counterCamera");
        eye.transform().SetPosition({8.2f, 1.6f, 14.4f});
        // The target lies 1 m ahead along negative z and 0.6 m lower, so the camera looks down at
        // about 31 degrees. The scanner sits just 5 cm under that point and so appears near the
        // middle of the view.
        eye.transform().LookAt({8.2f, 1.0f, 13.4f});
        camera = &eye.AddComponent<Camera>();
        scanner = &Tagged("scanner", StaticVariables::ScanMachine, {8.2f, 0.95f, 13.4f});
        basket = &Tagged("basket", StaticVariables::Basket, {9.75f, 1.0f, 13.4f});
        GameObject& scanned = Tagged("scannedProduct", "Untagged", {7.4f, 0.95f, 13.2f});
        scanned.AddComponent<DragDrop>().oneTimeScane = true;
        next = &Tagged("nextProduct", "Untagged", {6.8f, 0.95f, 13.6f});
        world.EndBatch();
        // The scanned product is put first on purpose: guides that simply took the front of the
        // list would land on it and fail.
        ItemsManager::Instance->itemsOfTopQueueCustomer = {Ref<GameObject>(scanned), Ref<GameObject>(*next)};
        // Expected positions are projected through this camera, so it must be the world's main
        // one. A fatal failure in SetUp keeps the test body from running.
        ASSERT_EQ(Camera::Main(world), camera);
    }
    GameObject& Tagged(const std::string& name, std::string_view tag, Vec3 at) {
        GameObject& object = run->world.CreateObject(name);
        object.SetTag(std::string(tag));
        object.transform().SetPosition(at);
        return object;
    }
    // Drops the depth and keeps the pixel position, so it can be compared directly with the
    // centres of UI rectangles.
    Vec2 OnScreen(const GameObject& object) const {
        const Vec3 s = camera->WorldToScreenPoint(object.transform().position());
        return {s.x, s.y};
    }
    static Vec2 Centre(const Ref<GameObject>& element) {
        const Rect r = element->GetComponent<RectTransform>()->ScreenRect();
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    static float Apart(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }
    // The nearest a hand came to each end of its path over one slide and rest.
    std::pair<float, float> HandReach(std::size_t hand, Vec2 from, Vec2 to) {
        float nearFrom = 1e9f, nearTo = 1e9f;
        const GameObject& h = *ui().tutorial.dragHandPointers[hand];
        const float finger = h.GetComponent<RectTransform>()->ScreenRect().height * 0.55f;
        for (int frame = 0; frame < 90; ++frame) {
            Frames(1);
            const Vec2 c = Centre(ui().tutorial.dragHandPointers[hand]);
            // The point compared is the fingertip, not the picture's centre. Screen y grows
            // downward, so subtracting moves up: a hand 100 pixels high has its tip 55 above its
            // centre, just past its upper edge.
            const Vec2 tip{c.x, c.y - finger};
            nearFrom = std::min(nearFrom, Apart(tip, from));
            nearTo = std::min(nearTo, Apart(tip, to));
        }
        return {nearFrom, nearTo};
    }

    // Set in SetUp and owned by the run's world; these pointers are valid only as long as that
    // world is.
    Camera* camera = nullptr;
    GameObject* scanner = nullptr;
    GameObject* basket = nullptr;
    GameObject* next = nullptr;
};

TEST_F(CounterGuides, LieOverTheNextProductTheScannerAndTheBasket) {
    PastFirstRefresh();
    const Tutorial& t = ui().tutorial;
    ui().ActiveItemsDragCurveOne(true);
    Frames(2);
    // Marks and path may be off by two pixels, while the moving hand is allowed 12 because it is
    // sampled frame by frame.
    constexpr float kPixel = 2;
    EXPECT_LT(Apart(Centre(t.curvePoints[0]), OnScreen(*next)), kPixel) << "not the scanned one";
    EXPECT_LT(Apart(Centre(t.curvePoints[1]), OnScreen(*scanner)), kPixel);
    const Vec2 from = OnScreen(*next), to = OnScreen(*scanner);
    // The path's centre must lie halfway between its ends: from (100, 300) to (500, 200) that is
    // (300, 250).
    EXPECT_LT(Apart(Centre(t.curves[0]), {(from.x + to.x) / 2, (from.y + to.y) / 2}), kPixel);
    auto [nearProduct, nearScanner] = HandReach(0, from, to);
    EXPECT_LT(nearProduct, 12) << "the hand starts at the product";
    EXPECT_LT(nearScanner, 12) << "and slides to the scanner";

    ui().ActiveItemsDragCurveTwo(true);
    Frames(2);
    EXPECT_LT(Apart(Centre(t.curvePoints[2]), OnScreen(*basket)), kPixel);
    // The second hand starts where the first one ended, at the scanner, so the two guides together
    // lead from product to basket.
    auto [nearScanned, nearBasket] = HandReach(1, OnScreen(*scanner), OnScreen(*basket));
    EXPECT_LT(nearScanned, 12);
    EXPECT_LT(nearBasket, 12);
}

TEST_F(TutorialRun, TheTutorialCompletePanelStopsTheGameAndItsButtonRestartsIt) {
    Play();
    economy().tutorialCompletionState = 4;
    ui().ShowTutorialCompleteScreen();
    EXPECT_TRUE(ui().Panel(UIManager::Panels::tutorialCompletePanel)->activeSelf());
    EXPECT_TRUE(Reported("T_Complete_Screen_Opened"));
    run->Step(0.7f);
    EXPECT_EQ(run->world.timeScale(), 1) << "the panel comes in first";
    // Brings the wait to 0.9 s; the game still ran at 0.7 s, so the pause falls between the two.
    run->Step(0.2f);
    EXPECT_EQ(run->world.timeScale(), 0);
    ui().TapToConitnueAfterShowingTutorialCompleteScreen();
    EXPECT_FALSE(ui().Panel(UIManager::Panels::tutorialCompletePanel)->activeSelf());
    EXPECT_EQ(Bubble(), "Wait for customer to pick items.");
    EXPECT_TRUE(Reported("T_ItemAdded_Continue"));
    // The same bracket for resuming, though now the time scale is zero. The delay must therefore
    // run on unscaled time, or the game would never start again.
    run->Step(0.7f);
    EXPECT_EQ(run->world.timeScale(), 0);
    run->Step(0.2f);
    EXPECT_EQ(run->world.timeScale(), 1);
}

struct EarlyLockCase {
    std::string name;
    int served0, served1;
    // When left empty, the alert's own text from alertData is expected instead of a counted one.
    std::string body;
};

class EarlyLockAlert : public TutorialRun, public ::testing::WithParamInterface<EarlyLockCase> {};

// The count is four minus the customers served on both levels: 0 served asks for 4, 2 for 2, and 3
// for 1, where the word turns singular. From four served on (3 + 1) nothing is left to count and
// the alert's own text returns.
TEST_P(EarlyLockAlert, CountsTheCustomersStillToServe) {
    const EarlyLockCase& c = GetParam();
    PastFirstRefresh();
    Served(c.served0, c.served1);
    ui().OpenAlertPanel(5, 0, 0);
    EXPECT_TRUE(ui().AlertPanel->activeSelf());
    EXPECT_EQ(ui().RichTextAt(UIManager::RichTextSlot::AlertBodyText)->text,
              c.body.empty() ? ui().alertData[5].AlertBodyText : c.body);
}

INSTANTIATE_TEST_SUITE_P(
    Alerts, EarlyLockAlert,
    ::testing::Values(
        EarlyLockCase{"NoneServed", 0, 0, "Serve 4 customers to order more items from Marketplace."},
        EarlyLockCase{"TwoServed", 2, 0, "Serve 2 customers to order more items from Marketplace."},
        EarlyLockCase{"ThreeServed", 3, 0, "Serve 1 customer to order more items from Marketplace."},
        EarlyLockCase{"ThreeAndOneServed", 3, 1, ""},
        EarlyLockCase{"PastTheLesson", 3, 2, ""}),
    [](const auto& info) { return info.param.name; });

TEST_F(TutorialRun, AfterTheShopClosesOnlyOneBubbleRemains) {
    PastFirstRefresh();
    economy().isTutorialCompleted = true;
    Served(3, 1);
    // A customer has to be in the queue, so that there is someone to serve once the shop closes.
    CustomersManager::Instance->customersInQueue.emplace_back(run->world.CreateObject("queued"));
    ui().OpenStore(true);
    // The arrival is announced while the shop is still open, so its bubble must be held back and
    // appear only after CloseShop.
    ui().CustomerReachedAtCounter();
    PastReveal();
    EXPECT_EQ(Bubble(), "") << "no bubble while the shop is open";
    ui().CloseShop();
    PastReveal();
    EXPECT_EQ(Bubble(), "Go to the counter to serve customer.");
    // The plain instruction panel is switched on beside the tutorial bubble; within a second it
    // has to be gone while the bubble stays.
    ui().InstructionPanel->SetActive(true);
    run->Step(1);
    EXPECT_NE(Bubble(), "");
    EXPECT_FALSE(ui().InstructionPanel->activeSelf()) << "away from the counter the tutorial bubble stays";
}

}  // namespace
}  // namespace sup::hud_test
