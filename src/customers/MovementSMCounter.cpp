// At the head of the queue: the counter countdown over the customer, the drag hint over its
// products, and the refusal when the clock runs out before the player starts scanning.

#include <cmath>
#include <cstddef>
#include <cstdio>

#include "checkout/GameManager.h"
#include "customers/CustomerProgress.h"
#include "customers/CustomersManager.h"
#include "customers/MovementSM.h"
#include "customers/ProductIdentity.h"
#include "platform/core/World.h"
#include "save/GameEconomy.h"
#include "save/ShelvesJsonData.h"
#include "screens/UIManager.h"

namespace sup {

namespace {
// The refused customer starts out at 1 and the queue moves up at 2, so the head place is being
// left before the next customer walks to it.
constexpr float kRefusedWalkDelay = 1;
constexpr float kRefusedQueueMoveDelay = 2;
constexpr float kDragHintAgain = 10;
constexpr float kDragHintAgainInTutorial = 5;

// The level's patience at the head of the queue; 0 for a level the scene lacks.
float QueueTopPatience() {
    const CustomersManager* manager = CustomersManager::Instance.get();
    const int level = CurrentLevelIndex();
    if (!manager || level < 0 ||
        static_cast<std::size_t>(level) >= manager->waitTimeOfCustomerAtQueueTop.size())
        return 0;
    return manager->waitTimeOfCustomerAtQueueTop[static_cast<std::size_t>(level)];
}
}  // namespace

// The first two countdowns share timeRemaining and timerIsRunning; cartWaitTimerIsRunning decides
// which of them may act. The drag hint runs on its own dragTime and flag.
void MovementSM::Timer() {
    CartWaitCountdown();
    CounterCountdown();
    DragHintCountdown();
}

// Started by PlaceItemsAtCounterFromAir once the products have settled. A patience of 0 makes the
// next CounterCountdown go straight to its time-out part.
void MovementSM::StartCounterCountdown() {
    timerIsRunning = true;
    timeRemaining = QueueTopPatience();
    SetShown(customerClockTimer, true);
}

// While time is left, updates the label and the bar; once it is gone, hides the clock and refuses
// the customer unless scanning has begun or the customer is already served or refused.
void MovementSM::CounterCountdown() {
    if (!timerIsRunning || cartWaitTimerIsRunning) return;
    TurnClockTowardPlayer();
    if (timeRemaining > 0) {
        timeRemaining -= time().deltaTime;
        // The last step can take timeRemaining a little below 0; the label and the bar use the
        // clamped value, so neither goes negative.
        const float shown = std::max(timeRemaining, 0.0f);
        if (Text* label = timeText.get()) {
            char clock[16];
            // Whole minutes and the whole seconds left over: 75.5 s gives floor(1.26) = 1 and
            // floor(15.5) = 15, shown as "01:15".
            std::snprintf(clock, sizeof clock, "%02d:%02d",
                          static_cast<int>(std::floor(shown / 60)),
                          static_cast<int>(std::floor(std::fmod(shown, 60.0f))));
            label->text = clock;
        }
        // The bar shrinks along x with the share of patience left: 15 s of 60 gives a scale of
        // 0.25. The test for patience above 0 also keeps the division valid.
        const float patience = QueueTopPatience();
        if (GameObject* fill = countDownTimer.get();
            fill && CurrentLevelIndex() <= 12 && customer.customerType >= 1 && patience > 0) {
            Vec3 scale = fill->transform().localScale();
            scale.x = shown / patience;
            fill->transform().SetLocalScale(scale);
        }
        return;
    }
    timeRemaining = 0;
    // Once scanning has started, running out of time hides the clock but no longer leads to a
    // refusal.
    if (hasScanningStarted) {
        SetShown(customerClockTimer, false);
        return;
    }
    if (isCustomerRefused || customer.isCustomerServed) return;
    // Set before anything else so that a refusal happens once. The copy in the customer record is
    // the one OnTriggerEnter reads at the door.
    isCustomerRefused = true;
    customer.isCustomerRefused = true;
    timerIsRunning = false;
    SetShown(customerClockTimer, false);
    // The same test decides in PickUpItemsInCartAnimation whether a picked unit leaves the stock;
    // CustomerRefused puts such units back.
    if (ServedOnLevel(1) > 1) CustomerRefused();
}

// Like the other bubbles, about the vertical axis only.
void MovementSM::TurnClockTowardPlayer() {
    GameObject* clock = customerClockTimer.get();
    const GameObject* player = Player();
    if (!clock || !player || !clock->activeInHierarchy()) return;
    Vec3 target = player->transform().position();
    target.y = clock->transform().position().y;
    clock->transform().LookAt(target);
}

// Fires once per arming: the flag is cleared when the time is up, and DeactiveInstructionAtItems
// sets it again.
void MovementSM::DragHintCountdown() {
    if (!startCalculatingdragTime) return;
    dragTime -= time().deltaTime;
    if (dragTime > 0) return;
    startCalculatingdragTime = false;
    dragTime = 0;
    if (!customer.isCustomerServed) ActiveInstructionAtItems();
}

void MovementSM::ActiveInstructionAtItems() {
    const GameManager* game = GameManager::instance.get();
    UIManager* ui = UIManager::instance.get();
    // If the player is away from the counter or the level-up is showing, this hint is skipped, not
    // postponed; the next chance comes after the countdown is armed again.
    if (game && ui && game->isPlayerAtCounter && !ui->isLevelUp) ui->ShowInstruction(0);
}

// The drag hint over the products on the counter: hidden, and armed again.
void MovementSM::DeactiveInstructionAtItems() {
    if (const UIManager* ui = UIManager::instance.get()) {
        for (const Ref<GameObject>& hand : ui->tutorial.dragHandPointers) SetShown(hand, false);
        SetShown(ui->InstructionPanel, false);
    }
    const GameEconomy* economy = GameEconomy::Instance.get();
    // A missing economy counts as an unfinished tutorial and gives the shorter wait of 5 s.
    dragTime = economy && economy->gameEconomyData.isTutorialCompleted ? kDragHintAgain
                                                                       : kDragHintAgainInTutorial;
    startCalculatingdragTime = true;
}

void MovementSM::CustomerRefused() {
    UIManager* ui = UIManager::instance.get();
    if (ui) ui->areItemsAreDropedAtCounter = false;
    SetShown(customerClockTimer, false);
    SetExpession(1);
    if (GameObject* bag = shopingBag.get()) world().Destroy(*bag);
    ShelvesJsonData* shelves = ShelvesJsonData::Instance.get();
    for (const Ref<GameObject>& held : itemsInCart) {
        GameObject* product = held.get();
        if (!product) continue;
        int shelf = 0, item = 0;
        // The ids are read off the product itself, so the unit must go back to stock before the
        // product is destroyed. A product without ids is destroyed with no stock change.
        if (shelves && ProductIds(*product, shelf, item)) shelves->AddItemQuantityInStock(shelf, item);
        world().Destroy(*product);
    }
    itemsInCart.clear();
    if (ui) ui->DecreaseRespectPoint();
    DeactiveInstructionAtItems();
    // The exit point joins the path before the delayed walk out begins.
    AppendExitPoint();
    CallLater("GoToOutSideSuperMarket", kRefusedWalkDelay, [this] { GoToOutSideSuperMarket(); });
    CallLater("MoveNextCusotmerToTopOfTheQueue", kRefusedQueueMoveDelay,
              [this] { MoveNextCusotmerToTopOfTheQueue(); });
}

}  // namespace sup
