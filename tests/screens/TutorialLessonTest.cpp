// The tutorial's second level: the customer waiting for missing products is shown, then the
// player is sent to it, its panel lists the products the lesson orders, the marketplace offers
// them one card after the other, the order keeps one of each and is paid at once, and the payment
// hands the view back to the player.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "HudFixture.h"
#include "checkout/CutSceneManager.h"
#include "effects/UITweener.h"
#include "platform/core/VirtualCamera.h"
#include "platform/core/World.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiElements.h"
#include "platform/ui/UiLayout.h"
#include "save/CustomerJsonData.h"
#include "save/ShelvesJsonData.h"
#include "screens/Cart.h"

namespace sup::hud_test {
namespace {

// Puts the game straight into the second level's lesson and follows it from the waiting customer
// to the paid order. The fixture writes the progress, supplies cameras and a joystick panel, and
// then lets CheckTutorial pick up that state. Tests call the UI's handlers directly, step the
// clock past each delay, and read the bubble, hands, lifted canvases and locked buttons. Product
// ids have the form shelf_item, and the helpers taking k count within the lesson's own products.
constexpr int kFirstLessonItem = 5;
// The lesson covers items 5 to 9 of shelf 0, so card or slot k stands for item k + 5 and the last
// one is 4 + 5 = 9.
constexpr int kLessonItems = 5;

class Lesson : public HudRun {
  protected:
    // The base set-up comes first because everything below writes into the game it builds.
    // CheckTutorial comes last because the progress, shelf locks and cameras have to be in place
    // when it looks at them.
    void SetUp() override {
        HudRun::SetUp();
        // Counted from zero, so this is the second level; the marketplace event checked further
        // down ends in Lvl_2.
        economy().levelNumber = 1;
        economy().isTutorialCompleted = true;
        economy().tutorialCompletionState = 4;
        auto& served = CustomerJsonData::Instance->levelWiseCustomersDataList;
        // Three customers served on the first level and one on the second are the counts under
        // which the lesson is run.
        served[0].totalServedCustomers = 3;
        served[1].totalServedCustomers = 1;
        // The shelf data is held in two lists, and shelf 0 is unlocked in both so that they agree.
        for (auto* list : {&ShelvesJsonData::Instance->shelvesDataList,
                           &ShelvesJsonData::Instance->shelvesDataListHolder})
            (*list)[0].lockedStatus = false;
        World& world = run->world;
        world.BeginBatch();
        zoom = &world.CreateObject("customerZoomVirtualCamera").AddComponent<VirtualCamera>();
        playerCamera = &world.CreateObject("playerVirtualCamera").AddComponent<VirtualCamera>();
        // The joystick lives on the player's controls canvas, not built here.
        const auto joyStick = static_cast<std::size_t>(UIManager::Panels::JoyStick);
        // Panels are indexed by their enum value, so the list must reach the joystick's index
        // before it is used. It is only ever lengthened, and a panel already in the slot is kept.
        if (ui().UIPanels.size() <= joyStick) ui().UIPanels.resize(joyStick + 1);
        if (!ui().UIPanels[joyStick]) ui().UIPanels[joyStick] = world.CreateObject("joyStick");
        world.EndBatch();
        // The managers are given the cameras made here, so a test can read priority changes
        // through zoom and playerCamera.
        CutSceneManager::Instance->customerZoomVirtualCamera = *zoom;
        game().playerVirtualCamera = *playerCamera;
        PastFirstRefresh();
        ui().CheckTutorial();
    }

    // Reads the text only while the panel is active, since a hidden bubble can still hold its last
    // text.
    std::string Bubble() {
        const GameObject* bubble = ui().tutorial.tutorialInstructionPanel.get();
        if (!bubble || !bubble->activeSelf()) return "";
        return ui().tutorial.tutorialInstructionText->text;
    }
    // The bubble's size, height it slides to and font, as `SetTutorialInstruction` was given them.
    void ExpectBubbleLook(InstructionSize size, float y, float font) {
        const GameObject& bubble = *ui().tutorial.tutorialInstructionPanel;
        const InstructionPanel& wanted = ui().tutorial.instructionPanel[static_cast<std::size_t>(size)];
        EXPECT_EQ(bubble.GetComponent<RectTransform>()->sizeDelta(),
                  (Vec2{static_cast<float>(wanted.width), static_cast<float>(wanted.height)}));
        EXPECT_EQ(bubble.GetComponent<UITweener>()->toPosition.y, y);
        EXPECT_EQ(ui().tutorial.tutorialInstructionText->fontSize, font);
    }
    // The bubble where it stopped leaves the HUD's top bar uncovered.
    void ExpectTheTopBarInView() {
        // Layout is rebuilt before the rectangles are read, so they reflect the bubble's present
        // size and position.
        RebuildLayout(run->world);
        const Rect bubble = ui().tutorial.tutorialInstructionPanel->GetComponent<RectTransform>()->ScreenRect();
        for (const char* box : {"levelBadge", "servedBox", "levelUpFiller", "queueBox", "rpBox",
                                "rpFillerImage", "cashBox"}) {
            const Rect r = FindElement(run->world, box)->GetComponent<RectTransform>()->ScreenRect();
            // Two rectangles overlap only when they do so on both axes. The comparisons are
            // strict, so touching edges pass: a box ending at y 100 is not covered by a bubble
            // starting at y 100.
            EXPECT_FALSE(bubble.x < r.x + r.width && r.x < bubble.x + bubble.width &&
                         bubble.y < r.y + r.height && r.y < bubble.y + bubble.height)
                << '"' << Bubble() << "\" covers " << box;
        }
    }
    // Searches the whole list of events, so neither order nor repeats matter to the checks that
    // use it.
    bool Reported(const std::string& event) {
        const auto& events = FirebaseManager::Instance->reportedEvents();
        return std::find(events.begin(), events.end(), event) != events.end();
    }
    Button& LessonCard(int k) { return *ui().tutorial.marketPlace_SecondFour_Buttons[static_cast<std::size_t>(k)]; }
    GameObject& LessonHand(int k) {
        return *ui().tutorial.marketPlace_cards_handsForCustomerTwo[static_cast<std::size_t>(k)];
    }
    Canvas& LessonCanvas(int k) {
        return *ui().tutorial.marketPlace_SecondFour_Buttons_Canvas[static_cast<std::size_t>(k)];
    }
    // Both conditions are needed: a canvas that keeps the lifted order after its override is
    // switched off does not count as lifted.
    static bool Lifted(const Canvas& canvas) {
        return canvas.overrideSorting && canvas.sortingOrder == UIManager::kLiftedOrder;
    }
    // The customer-interaction button, the panel's button to the marketplace and its opening.
    void ToTheMarketPlace() {
        ui().OpenMissingItemsPanel();
        ui().OpenMarketPlaceFromMissingItemsPanel();
        run->Step(0.5f);
    }
    // Clicks items 0_5 to 0_9 in the order in which the lesson unlocks their cards.
    void SelectTheLessonsProducts() {
        for (int i = kFirstLessonItem; i < kFirstLessonItem + kLessonItems; ++i)
            ui().ItemClicked("0_" + std::to_string(i));
    }

    // Both pointers refer to components inside the run's world and own nothing, so they must not
    // be used once that run is gone.
    VirtualCamera* zoom = nullptr;
    VirtualCamera* playerCamera = nullptr;
};

TEST_F(Lesson, TheWaitingCustomerIsShownFirstThenThePlayerIsSentToIt) {
    game().isPlayerAtCounter = true;
    // Shown beforehand so that finding it hidden after the zoom proves that the zoom hid it.
    ui().exitViewButton->SetActive(true);
    CutSceneManager::Instance->ZoomToCusotmer();
    EXPECT_FALSE(ui().exitViewButton->activeSelf()) << "the counter's exit is not the way now";
    // The steps add up from the zoom: at 0.95 s the first text is not up yet, at 1.2 s it is, and
    // at 2.7 s the second text has replaced it.
    run->Step(0.95f);
    EXPECT_NE(Bubble(), "Customer is waiting for these items.") << "a second's look at it first";
    run->Step(0.25f);
    EXPECT_EQ(Bubble(), "Customer is waiting for these items.");
    ExpectBubbleLook(InstructionSize::medium, -215, 55);
    EXPECT_FALSE(ui().gamePlay.handIntractionButton->activeSelf());
    run->Step(1.5f);
    EXPECT_EQ(Bubble(), "Tap to interact with customer.");
    ExpectBubbleLook(InstructionSize::small, -215, 55);
    const Tutorial& t = ui().tutorial;
    EXPECT_TRUE(ui().gamePlay.handIntractionButton->activeSelf());
    EXPECT_TRUE(t.marketPlaceButton->gameObject().activeSelf());
    EXPECT_FALSE(t.marketPlaceButton->IsInteractable());
    EXPECT_FALSE(t.marketPlaceBtnCanvas->overrideSorting);
    EXPECT_FALSE(t.storeButton->IsInteractable());
    EXPECT_EQ(t.storeButtonCanvas->sortingOrder, 0);
    EXPECT_FALSE(t.overlay->activeSelf());
    EXPECT_FALSE(t.marketPlaceHand->activeSelf());
    EXPECT_FALSE(ui().Panel(UIManager::Panels::JoyStick)->activeSelf());
    // Stepping out of the customer's reach hides the button; the lesson puts it back.
    ui().ActiveDeactiveInterationButton(false);
    run->Step(0.5f);
    EXPECT_TRUE(ui().gamePlay.handIntractionButton->activeSelf());
    const Rect bubble = t.tutorialInstructionPanel->GetComponent<RectTransform>()->ScreenRect();
    // Screen y grows downward from the top edge, so a bubble whose y is not negative has its upper
    // edge on the screen.
    EXPECT_GE(bubble.y, 0) << "the highest bubble shows whole below the screen's top";
    ExpectTheTopBarInView();
}

TEST_F(Lesson, TheWaitingCustomersFirstBubbleLeavesTheTopBarInView) {
    CutSceneManager::Instance->ZoomToCusotmer();
    // Falls between the first text, seen at 1.2 s in the test above, and the second, seen at 2.7
    // s. The assertion after it makes sure that the medium bubble is the one measured.
    run->Step(1.6f);
    ASSERT_EQ(Bubble(), "Customer is waiting for these items.");
    ExpectTheTopBarInView();
}

TEST_F(Lesson, TheCustomersPanelListsTheLessonsProductsAndOnlyLeadsOn) {
    ui().gamePlay.handIntractionButton->SetActive(true);
    ui().OpenMissingItemsPanel();
    run->Step(0.2f);
    const MissingItems& panel = ui().missingItem;
    EXPECT_TRUE(panel.missingItemPanel->activeSelf());
    const auto& names = ShelvesJsonData::Instance->shelvesDataList[0].items.itemName;
    for (int slot = 0; slot < kLessonItems; ++slot) {
        const auto s = static_cast<std::size_t>(slot);
        EXPECT_TRUE(panel.missingItems[s]->activeSelf());
        // Slots count from zero while the names are those of the whole shelf, so slot 0 shows name
        // 5 and slot 4 shows name 9.
        EXPECT_EQ(panel.missingItemsTextName[s]->text, names[s + kFirstLessonItem]) << "slot " << slot;
    }
    // With okay locked and the hand on the marketplace button, the panel points the player to a
    // single way on.
    EXPECT_FALSE(panel.okayButton->IsInteractable());
    EXPECT_TRUE(panel.handOnOpenMarketPlaceBtn->activeSelf());
    EXPECT_FALSE(ui().gamePlay.handIntractionButton->activeSelf());
    EXPECT_EQ(Bubble(), "Click on the button.");
    // Under the panel's two rows of products rather than over them, where the others hang.
    ExpectBubbleLook(InstructionSize::small, -530, 60);
}

TEST_F(Lesson, TheMarketPlaceOffersTheLessonsProductsOneAfterTheOther) {
    // Given a nonzero priority first, so that the zero read later shows a real change made on the
    // way to the marketplace.
    zoom->SetPriority(20);
    ToTheMarketPlace();
    EXPECT_TRUE(ui().Panel(UIManager::Panels::MarketPlace)->activeSelf());
    EXPECT_TRUE(Reported("MP_MissingItems_Opened_Lvl_2"));
    EXPECT_EQ(zoom->priority(), 0) << "the view leaves the customer";
    EXPECT_EQ(Bubble(), "Tap to select items.");
    ExpectBubbleLook(InstructionSize::ultraSmall, -215, 50);
    const Tutorial& t = ui().tutorial;
    EXPECT_TRUE(t.overlay->activeSelf());
    EXPECT_FALSE(t.drinkScrollRect->enabled());
    // The list rests slightly above its end here; the tall-device test below expects exactly the
    // end.
    EXPECT_NEAR(t.drinkScrollRect->verticalNormalizedPosition(), 0.02f, 1e-4f);
    for (const Ref<Button>& tab : t.marketPlace_All_TopScrollView_Buttons)
        EXPECT_FALSE(tab->IsInteractable());
    // Items 0 to 4 belong to the shelf but not to this lesson, so their cards stay locked.
    for (int i = 0; i < kFirstLessonItem; ++i)
        EXPECT_FALSE(t.marketPlace_FirstFour_Buttons[static_cast<std::size_t>(i)]->IsInteractable());
    for (int k = 0; k < kLessonItems; ++k) {
        EXPECT_EQ(LessonCard(k).IsInteractable(), k == 0) << "card " << k + kFirstLessonItem;
        EXPECT_EQ(LessonHand(k).activeSelf(), k == 0);
    }
    EXPECT_TRUE(Lifted(LessonCanvas(0)));
    // A click locks its own card, hides its hand and passes both on: clicking item 5 (k = 0) opens
    // the card of item 6 (k = 1). After item 9 (k = 4) there is no next card, and the guard keeps
    // the loop from asking for one.
    for (int k = 0; k < kLessonItems; ++k) {
        ui().ItemClicked("0_" + std::to_string(k + kFirstLessonItem));
        EXPECT_FALSE(LessonCard(k).IsInteractable());
        EXPECT_FALSE(LessonHand(k).activeSelf());
        if (k + 1 < kLessonItems) {
            EXPECT_TRUE(LessonCard(k + 1).IsInteractable());
            EXPECT_TRUE(LessonHand(k + 1).activeSelf());
            EXPECT_TRUE(Lifted(LessonCanvas(k + 1)));
        }
    }
    run->Step(0.2f);
    EXPECT_EQ(Bubble(), "Click on next button to add items in cart.");
}

TEST_F(Lesson, OnATallDeviceTheFirstShelfsCardsStartAtTheirEnd) {
    // Set before the marketplace opens, because the scroll position is chosen on that way in.
    ui().deviceNumber = 3;
    ToTheMarketPlace();
    EXPECT_NEAR(ui().tutorial.drinkScrollRect->verticalNormalizedPosition(), 0, 1e-4f);
}

TEST_F(Lesson, TheOrderKeepsOneOfEachAndItsPaymentGivesThePlayerTheView) {
    ToTheMarketPlace();
    SelectTheLessonsProducts();
    ui().MoveToCart(0);
    // Lets the order lines come into being before their count and buttons are read.
    Frames(2);
    run->Step(0.2f);
    EXPECT_EQ(Bubble(), "Click at the Pay button.");
    ExpectBubbleLook(InstructionSize::small, -100, 56);
    const Tutorial& t = ui().tutorial;
    EXPECT_FALSE(t.overlay->activeSelf());
    EXPECT_TRUE(t.paymentButtonHand->activeSelf());
    EXPECT_TRUE(ui().payButton->IsInteractable());
    EXPECT_TRUE(Lifted(*t.paymentButtonCanvas));
    ASSERT_EQ(ui().carts.size(), static_cast<std::size_t>(kLessonItems));
    // With both plus and minus locked, the quantity of one cannot be changed through the line's
    // buttons before paying.
    for (const Ref<Cart>& line : ui().carts) {
        EXPECT_EQ(line->itemQuantity, 1) << "the lesson orders one of each";
        EXPECT_FALSE(line->plusButton->IsInteractable());
        EXPECT_FALSE(line->minusButton->IsInteractable());
    }
    // Taken just before paying, so the comparison needs no knowledge of the products' prices.
    const int cash = economy().totalCash;
    ui().CartPayment();
    run->Step(1.1f);
    EXPECT_LT(economy().totalCash, cash);
    EXPECT_TRUE(Reported("T_Items_added"));
    EXPECT_FALSE(CutSceneManager::Instance->isCameraZooming);
    // The player's camera is expected at a priority above the zero that the customer's camera
    // falls to when the marketplace opens.
    EXPECT_EQ(playerCamera->priority(), 11);
    // All five cards must drop back to normal sorting, or they would go on being drawn above the
    // rest after the lesson.
    for (int k = 0; k < kLessonItems; ++k) EXPECT_FALSE(LessonCanvas(k).overrideSorting);
    EXPECT_EQ(Bubble(), "");
}

}  // namespace
}  // namespace sup::hud_test
