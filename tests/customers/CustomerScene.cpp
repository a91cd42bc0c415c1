/*
 * Builds the scene that the customer tests run in: one managers object with the customers, carts
 * and items managers, filled from the points of the store fixture, and customers put together part
 * by part in code. SetUp must run first, because AddCustomer reads the store's points and adds its
 * customer to the pool of the manager made there. Both create objects and fill in their fields
 * inside a single world batch, which closes only after the references are set. SetFreeCarts then
 * changes the stock, so a test can decide whether a customer finds a cart.
 */
#include "customers/CustomerScene.h"

#include <memory>

#include "boot/ItemsManager.h"
#include "customers/RigControl.h"
#include "platform/anim/AnimatorController.h"
#include "platform/scene/MeshRenderer.h"
#include "platform/scene/NavigationAgent.h"

namespace sup::test {

namespace {

// A single state without a motion is enough here, because tests read the bool parameters through
// Bool and not a pose. A walking flag that a test wants to read has to be added to this list.
std::shared_ptr<const AnimatorController> WalkingController() {
    auto controller = std::make_shared<AnimatorController>();
    for (std::string_view name :
         {MovementSM::ANIMATOR_PARAM_SIMPE_WALK, MovementSM::ANIMATOR_PARAM_HANDCART_WALK,
          MovementSM::ANIMATOR_PARAM_TROLLYCART_WALK, MovementSM::ANIMATOR_PARAM_SIMPE_IDLE})
        controller->AddParameter(std::string(name), AnimatorParameterType::Bool);
    controller->AddState(AnimatorState{.name = "Idle"});
    controller->SetDefaultState("Idle");
    return controller;
}

// The offset is set after the parent and in local space, so it counts from the parent wherever the
// body was spawned.
Ref<GameObject> Child(GameObject& parent, std::string name, Vec3 local) {
    GameObject& child = parent.world().CreateObject(std::move(name));
    child.SetParent(&parent, false);
    child.transform().SetLocalPosition(local);
    return child;
}

}  // namespace

bool Bool(const MovementSM& sm, std::string_view parameter) {
    return sm.customerAnimator->GetBool(parameter);
}

void CustomerScene::SetUp() {
    StoreFixture::SetUp();
    // The builder is empty, so a product made from this template is a bare object. The item lists
    // filled below refer to it by name.
    world.RegisterTemplate(kProductTemplate, [](GameObject&) {});
    world.BeginBatch();
    managers = &world.CreateObject("managers");
    customers = &managers->AddComponent<CustomersManager>();
    customers->cartPoints = store.cartRow.cartPoints;
    customers->cutomers_Avoidance_Points = store.avoidancePoints;
    customers->customerGoBackPosition = store.customerGoBackPosition;
    customers->cutomers_Queue = store.queuePositions;
    customers->pointBeforeQueueTopPoint = store.pointBeforeQueueTopPoint;
    customers->customersWaitingPoints = store.waitingPoints;
    for (int i = 0; i < static_cast<int>(store.waitingPoints.size()); ++i)
        customers->availableWatingPointsIndexes.push_back(i);
    // Thirteen entries of 5 s; a test that needs another patience overwrites the entry it uses.
    customers->waitTimeOfCustomerAtCartPosition = std::vector<float>(13, 5.0f);
    carts = &managers->AddComponent<CartsManager>();
    for (int t = 1; t <= 5; ++t) carts->carts.push_back(Carts{t, 1, 1});
    auto& items = managers->AddComponent<ItemsManager>();
    items.items.resize(store.shelves.size());
    // Eight entries per shelf, so item indexes 0 to 7 in a CustomerSetup have a template.
    for (ShelfItemTemplates& shelf : items.items) shelf.items.assign(8, kProductTemplate);
    world.EndBatch();
}

// The setup's type must be 1 to 5, and items needs at least as many entries as shelves, since both
// are indexed without a check. In the finished route the cart point comes first, so
// shelvesToVisit[i] belongs to npc_Path[i + 1].
MovementSM& CustomerScene::AddCustomer(const CustomerSetup& setup) {
    world.BeginBatch();
    GameObject& body = world.CreateObject("customer");
    body.transform().SetPosition(store.customerSpawnPositions[0]->transform().position());
    auto& agent = body.AddComponent<NavigationAgent>();
    agent.params.speed = 3.0f;
    auto& animator = body.AddComponent<Animator>(WalkingController());
    auto& rig = body.AddComponent<RigControl>();
    auto& sm = body.AddComponent<MovementSM>();
    sm.naveMeshAgent = agent;
    sm.customerAnimator = animator;
    sm.rigControl = rig;
    rig.animator = animator;
    sm.customer.customerType = setup.type;
    sm.customer.isCustomerAvailable = false;
    // The body carries all five carts, inactive, with the cart of type t at index t - 1 of the
    // lists filled here.
    for (int t = 1; t <= 5; ++t) {
        GameObject& cart = *Child(body, "cart" + std::to_string(t), {0, 0.5f, 0.8f});
        cart.SetActive(false);
        sm.carts.emplace_back(&cart);
        ItemPositionsInCart slots;
        for (int s = 0; s < setup.slots; ++s)
            slots.itemsPositionsInCart.push_back(
                Child(cart, "slot" + std::to_string(s), {0.1f * float(s), 0.2f, 0}));
        sm.itemPositionsInsideCart.push_back(slots);
        RigControl::Carts targets;
        targets.idleCase_IKPoints.push_back(Child(cart, "idle hand", {0.2f, 0.4f, -0.3f}));
        targets.movingCase_IKPoints.push_back(Child(cart, "moving hand", {0.2f, 0.5f, -0.3f}));
        // Hand targets are created under every cart, but only those of types 1 and 2 are handed to
        // the rig, so rig.carts ends with two entries.
        if (t <= 2) rig.carts.push_back(targets);
    }
    sm.cartWaitTimer = Child(body, "cart wait", {0, 2.2f, 0});
    sm.cartWaitTimer->SetActive(false);
    for (int t = 1; t <= 5; ++t)
        sm.waitingCartsImage.push_back(Child(*sm.cartWaitTimer, "cart icon", {}));
    sm.expressionsAtCartAvailability.push_back(Child(body, "satisfied", {0, 2.4f, 0}));
    sm.angryExpression = Child(body, "angry", {0, 2.4f, 0});
    sm.Expression_Unsatisfactory = Child(body, "unsatisfied", {0, 2.4f, 0});
    for (const Ref<GameObject>& emoji :
         {sm.expressionsAtCartAvailability[0], sm.angryExpression, sm.Expression_Unsatisfactory})
        emoji->SetActive(false);

    // With no bubble slots the reference to the bubble stays empty, as for a customer that has
    // none.
    if (setup.bubbleSlots > 0) {
        sm.outOfStockItemsHud = Child(body, "out of stock", {0, 2.7f, 0});
        sm.outOfStockItemsHud->AddComponent<MeshRenderer>().size = {0.2f, 0.2f, 0.02f};
        sm.outOfStockItemsHud->SetActive(false);
        for (int k = 0; k < setup.bubbleSlots; ++k) {
            GameObject& slot = *Child(*sm.outOfStockItemsHud, "slot" + std::to_string(k), {});
            slot.SetActive(false);
            GameObject& icon = *Child(slot, "icon" + std::to_string(k), {});
            icon.AddComponent<MeshRenderer>();
            sm.outOfStockItemsIcon.emplace_back(&icon);
            // An empty reference keeps the name list as long as the icon list; no text object is
            // made.
            sm.outOfStockItemsNameText.emplace_back();
        }
    }
    // Type 3, for example, starts its route at cartPoints[2].
    sm.npc_Path.push_back(store.cartRow.cartPoints[static_cast<std::size_t>(setup.type - 1)]);
    for (std::size_t i = 0; i < setup.shelves.size(); ++i) {
        const ShelfObjects& shelf = store.shelves[static_cast<std::size_t>(setup.shelves[i])];
        ShelvesToVisit entry;
        entry.shelfIndex = setup.shelves[i];
        entry.itemToBuyIndex = setup.items[i];
        // One unit of each listed item: three item indexes give the quantities {1, 1, 1}.
        entry.quantityToBuyOfEachItem.assign(entry.itemToBuyIndex.size(), 1);
        // The first standing point is used every time, so two customers added for the same shelf
        // share it.
        entry.shelfPoint = shelf.standingPoints[0];
        entry.animationPoint = shelf.appearancePoints[0];
        sm.customer.shelvesToVisit.push_back(entry);
        sm.npc_Path.push_back(entry.shelfPoint);
    }
    customers->poolCustomers.emplace_back(&body);
    world.EndBatch();
    return sm;
}

// Entry k sets type k + 1. A shorter list leaves the remaining types as they were, surplus entries
// are ignored, and nothing changes while cartsList is empty.
void CustomerScene::SetFreeCarts(std::vector<int> freeByType) {
    for (std::size_t k = 0; k < freeByType.size() && k < carts->cartsList.size(); ++k)
        carts->cartsList[k].availableCarts = freeByType[k];
}

}  // namespace sup::test
