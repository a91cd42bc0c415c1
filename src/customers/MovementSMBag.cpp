// Once every product is scanned: the products into the bag, the bag closing and flying to the
// customer's hand, the served records, and the queue moving up behind the customer.

#include <cstddef>
#include <string>

#include "boot/SoundManager.h"
#include "checkout/GameManager.h"
#include "common/Analytics.h"
#include "customers/CustomerProgress.h"
#include "customers/CustomersManager.h"
#include "customers/MovementSM.h"
#include "platform/anim/BlendShapes.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/scene/Rigidbody.h"
#include "save/CartsManager.h"
#include "save/CustomerJsonData.h"
#include "save/ShelvesJsonData.h"
#include "screens/UIManager.h"

namespace sup {

namespace {
// Runs the end of a sale as one routine whose steps wait for each other: packing, closing the bag,
// its flight to the hand, then the records and the walk out. Two flags tie it to code that runs
// outside it: playBlendShape, which BlendShape clears when the closing ends, and
// hasItemReachedAtDestination, which marks the end of the flight. The customer must be marked
// served before UpdateCustomerJson, which otherwise does nothing. Served counts per level then
// decide which stock is taken and whether the gate for the next customer opens.
constexpr float kBeforeBagging = 0.3f;
constexpr float kIntoBagStep = 0.05f;
// About 0.77, applied to all three axes.
constexpr float kScaleInBag = 1 / 1.3f;
constexpr float kAfterClosing = 0.5f;
constexpr float kServedQueueMoveDelay = 0.9f;
constexpr int kFirstTutorialItems = 4;  // ids 0 to 3 of shelf 0

void PlaySound(SelectSound sound) {
    if (SoundManager* player = SoundManager::Instance.get()) player->PlaySound(sound);
}

void Report(const std::string& event) {
    if (Analytics* analytics = Analytics::current.get()) analytics->ReportEvent(event);
}

void OpenTutorialGate() {
    if (CustomersManager* manager = CustomersManager::Instance.get())
        manager->isCustomerGeneratedForTutorial = false;
}
}  // namespace

void MovementSM::MoveItemsBackToCart() {
    StartRoutine(MoveItemsBackToCartRoutine());
}

// Each co_await lets frames pass, so objects are fetched again from their references after the
// waits that precede their use.
Routine MovementSM::MoveItemsBackToCartRoutine() {
    UIManager* ui = UIManager::instance.get();
    if (ui) ui->areItemsAreDropedAtCounter = false;
    DeactiveInstructionAtItems();
    co_await WaitSeconds(kBeforeBagging);
    cartPositionIndex = 0;
    // Stays true through packing, closing and flight, and drops only after the records are
    // written.
    itemsArePlacing = true;
    co_await WaitForRoutine{StartRoutine(PackProductsIntoBag())};

    PlayShoppingBagBlendAnimaton();
    // Passes at once when the bag has no blend shape, since the flag was then never raised.
    co_await WaitWhile{[this] { return playBlendShape; }};
    co_await WaitSeconds(kAfterClosing);

    // Without a bag or a hand the flight is skipped and logged, yet the sale still completes, so
    // the customer does not block the queue.
    GameObject* hand = shoppingBagPosition.empty() ? nullptr : shoppingBagPosition[0].get();
    if (GameObject* bag = shopingBag.get(); bag && hand) {
        p0 = bag->transform().position();
        p3 = hand->transform().position();
        // Both inner points are the same: halfway between the ends in x and z, with the negated
        // sum of their heights as y. A bag at (0, 1, 0) and a hand at (2, 1.5, 0) give (1, -2.5,
        // 0).
        p1 = p2 = Vec3{(p0.x + p3.x) / 2, -(p0.y + p3.y), (p0.z + p3.z) / 2};
        // Must be cleared before the flight starts: a true left from an earlier flight would end
        // the wait below immediately.
        hasItemReachedAtDestination = false;
        PlaySound(SelectSound::shoppingBagGoingToCustomerHand);
        StartRoutine(GoByTheRout(shopingBag));
        co_await WaitUntil{[this] { return hasItemReachedAtDestination; }};
    } else {
        log::Error("MovementSM: no bag or no hand to carry it; the customer leaves without one");
    }

    SetExpession(0);
    if (GameObject* bag = shopingBag.get(); bag && hand) bag->SetParent(hand);
    customer.isCustomerServed = true;
    if (GameManager* game = GameManager::instance.get()) game->ResetValues();
    UpdateCustomerJson();
    itemsArePlacing = false;

    // The exit point has to be on the route first, because GoToOutSideSuperMarket advances the
    // route index onto it.
    AppendExitPoint();
    GoToOutSideSuperMarket();
    if (UIManager* u = UIManager::instance.get()) u->HideInstruction();
    CallLater("MoveNextCusotmerToTopOfTheQueue", kServedQueueMoveDelay,
              [this] { MoveNextCusotmerToTopOfTheQueue(); });
    // Level indexes count from 0 and the event from 1, so index 0 reports Lvl_1_C_Served.
    Report("Lvl_" + std::to_string(CurrentLevelIndex() + 1) + "_C_Served");
}

// Each product in turn goes into the next slot of the bag, lets the body settle for a moment,
// then freezes and rides with the bag.
Routine MovementSM::PackProductsIntoBag() {
    const CartsManager* bags = CartsManager::Instance.get();
    const std::vector<Ref<GameObject>> slots =
        bags ? bags->itemsInsideShoppingBagPositions : std::vector<Ref<GameObject>>{};
    // A copy, so the loop stays valid if itemsInCart changes during the waits between products.
    const std::vector<Ref<GameObject>> products = itemsInCart;
    std::size_t j = 0;
    for (const Ref<GameObject>& held : products) {
        GameObject* product = held.get();
        if (!product) continue;
        Rigidbody* body = product->GetComponent<Rigidbody>();
        if (!slots.empty())
            if (const GameObject* slot = slots[j % slots.size()].get()) {
                // Slots are reused in turn when there are more products than slots: with 4 slots,
                // the fifth product (j = 4) goes to slot 0.
                product->transform().SetPositionAndRotation(slot->transform().position(),
                                                            slot->transform().rotation());
                // A simulated body takes its pose from the physics: set it there too.
                if (body) body->MovePosition(slot->transform().position());
            }
        if (body) {
            // Physics takes over for the short wait, so the product can drop and settle among the
            // others.
            body->SetKinematic(false);
            body->SetConstraints(BodyConstraints::None);
        }
        co_await WaitSeconds(kIntoBagStep);
        // The product may have been destroyed during the wait. Skipping it leaves j unchanged, so
        // the next product gets its slot.
        if (!held) continue;
        // Frozen, and no longer simulated, so it rides with the bag.
        if (Rigidbody* frozen = held->GetComponent<Rigidbody>()) {
            frozen->SetConstraints(BodyConstraints::FreezeAll);
            frozen->SetKinematic(true);
        }
        held->transform().SetLocalScale(Vec3{kScaleInBag, kScaleInBag, kScaleInBag});
        if (GameObject* bag = shopingBag.get()) held->SetParent(bag);
        ++j;
    }
}

void MovementSM::PlayShoppingBagBlendAnimaton() {
    PlaySound(SelectSound::shoppingBagClose);
    const GameObject* bag = shopingBag.get();
    const BlendShapes* shapes = bag ? bag->GetComponent<BlendShapes>() : nullptr;
    // Raised only when there is a shape to play; a bag without one would otherwise leave nothing
    // meaningful to wait for.
    if (shapes && shapes->blendShapeCount() >= 1) playBlendShape = true;
}

// Counted in frames, not time: 0, 6, ... 96, then it stops short of 100.
void MovementSM::BlendShape() {
    if (!playBlendShape) return;
    // With a blendSpeed of 6, the call that writes 96 leaves blendOne at 102, and the next call
    // only lowers the flag. That frees the waiting routine.
    if (blendOne >= kBlendShapeEnd) {
        playBlendShape = false;
        return;
    }
    GameObject* bag = shopingBag.get();
    if (BlendShapes* shapes = bag ? bag->GetComponent<BlendShapes>() : nullptr)
        shapes->SetBlendShapeWeight(0, blendOne);
    blendOne += blendSpeed;
}

void MovementSM::UpdateCustomerJson() {
    if (!customer.isCustomerServed) return;
    if (CustomerJsonData* counters = CustomerJsonData::Instance.get())
        counters->CustomerServedSuccessfully(CurrentLevelIndex());
    if (UIManager* ui = UIManager::instance.get()) ui->UpdateLevelUpText();
    // True throughout the first level as well, where nobody has been served on level index 1 yet;
    // UpdateItemsStock narrows the cases further.
    if (ServedOnLevel(1) <= 1) UpdateItemsStock();
}

// The tutorial's customers picked without taking stock; their units leave shelf 0 now.
void MovementSM::UpdateItemsStock() {
    ShelvesJsonData* shelves = ShelvesJsonData::Instance.get();
    const CustomersManager* manager = CustomersManager::Instance.get();
    UIManager* ui = UIManager::instance.get();
    if (!shelves) return;
    // The refresh argument chooses between updating the shown quantities after each unit and
    // leaving that to the caller, as the second customer's branch does once at the end.
    const auto take = [&](int id, bool refresh) {
        shelves->UpdateQuantity(0, id);
        if (refresh && ui) ui->UpdateItemsQuantity();
    };
    const int level = CurrentLevelIndex();
    if (level == 0 && ServedOnLevel(0) == 1) {
        for (int id = 0; id < kFirstTutorialItems; ++id) take(id, true);
    } else if (level == 0 && ServedOnLevel(0) == 2) {
        if (manager)
            for (const int id : manager->tutorialItemsForCustomerTwo) take(id, false);
        if (ui) ui->UpdateItemsQuantity();
    } else if (level == 1 && ServedOnLevel(1) == 1) {
        if (manager)
            for (const int id : manager->tutorialItemsForCustomerThree) take(id, true);
    }
}

// The queue advances first, whatever the level; the branches after it decide only about the gate
// and the screens.
void MovementSM::MoveNextCusotmerToTopOfTheQueue() {
    if (CustomersManager* manager = CustomersManager::Instance.get())
        manager->MoveNextCusotmerToTopOfTheQueue();
    const int level = CurrentLevelIndex();
    UIManager* ui = UIManager::instance.get();
    if (level == 1) {
        OpenTutorialGate();
        if (ServedOnLevel(1) >= 2 && ui) ui->SetMarketPlaceAndStoreButton();
    } else if (level >= 2) {
        OpenTutorialGate();
    } else if (ServedOnLevel(0) == 1) {
        if (ui) ui->ShowTutorialCompleteScreen();
        Report("T_Customer_" + std::to_string(ServedOnLevel(0)) + "Served");
    } else {
        OpenTutorialGate();
    }
    if (ServedOnLevel(1) <= 2) {
        Report("T_Customer_" + std::to_string(ServedOnLevel(level)) + "Served");
        if (ServedOnLevel(1) == 2) Report("T_Completed");
    }
}

void MovementSM::SendNextCustomerToSuperMarketInTutorial() {
    // Acts only on the first level before anyone has been served, so calls at other times change
    // nothing.
    if (CurrentLevelIndex() != 0 || ServedOnLevel(0) != 0) return;
    if (UIManager* ui = UIManager::instance.get()) ui->dontShowWaitForCustomerInstruction = true;
    OpenTutorialGate();
}

}  // namespace sup
