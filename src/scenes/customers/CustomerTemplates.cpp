#include "scenes/customers/CustomerTemplates.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "common/StaticVariables.h"
#include "assets/models/StoreModels.h"
#include "customers/MovementSM.h"
#include "customers/RigControl.h"
#include "platform/anim/Animator.h"
#include "platform/anim/HumanoidController.h"
#include "platform/anim/HumanoidRig.h"
#include "platform/core/GameObject.h"
#include "platform/core/Services.h"
#include "platform/core/Transform.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/AudioSource.h"
#include "platform/scene/Collider.h"
#include "platform/scene/MeshRenderer.h"
#include "platform/scene/NavigationAgent.h"
#include "platform/scene/Rigidbody.h"

namespace sup {

namespace {

constexpr Color kSatisfied{1.0f, 0.84f, 0.2f, 1};
constexpr Color kAngry{0.9f, 0.2f, 0.15f, 1};
constexpr Color kUnsatisfied{0.95f, 0.55f, 0.1f, 1};
constexpr Color kBubble{1, 1, 1, 1};
constexpr float kEmojiSize = 0.28f;
constexpr float kIconSize = 0.18f;
constexpr Color kClockFill{0.3f, 0.75f, 0.35f, 1};
constexpr Vec3 kClockSize{0.6f, 0.22f, 0.04f};
constexpr float kClockRise = 0.3f;
constexpr Vec3 kBagHand{0.28f, 0.85f, 0.1f};
constexpr Vec3 kCartAside{-0.9f, 0, 0.2f};

GameObject& Child(GameObject& parent, std::string name, Vec3 local) {
    GameObject& child = parent.world().CreateObject(std::move(name), &parent);
    child.transform().SetLocalPosition(local);
    return child;
}

GameObject& Shape(GameObject& parent, std::string name, Vec3 local, const char* model, Vec3 size,
                  Color color) {
    GameObject& shape = Child(parent, std::move(name), local);
    auto& look = shape.AddComponent<MeshRenderer>();
    look.model = model;
    look.size = size;
    look.color = color;
    return shape;
}

// Slots in rows across the basket, a layer higher when a row is full.
std::vector<Ref<GameObject>> Slots(GameObject& cart, const LayoutBox& box, int count) {
    std::vector<Ref<GameObject>> slots;
    const int perRow = std::max(1, static_cast<int>(std::ceil(std::sqrt(double(count)))));
    const float dx = box.size.x / float(perRow + 1);
    const float dz = box.size.z / float(perRow + 1);
    for (int i = 0; i < count; ++i) {
        const int row = (i / perRow) % perRow;
        const int layer = i / (perRow * perRow);
        const Vec3 local{-box.size.x / 2 + dx * float(i % perRow + 1), box.size.y * 0.25f + 0.08f * float(layer),
                         -box.size.z / 2 + dz * float(row + 1)};
        slots.emplace_back(Child(cart, "slot" + std::to_string(i), local));
    }
    return slots;
}

// At the counter: the clock above the head with its shrinking fill, the hand the bag flies to,
// and where a big cart is pushed aside while the products come off it.
void BuildCounterParts(GameObject& root, MovementSM& sm, const CustomerLookLayout& look,
                       const CartCatalogue& catalogue) {
    GameObject& clock = Shape(root, "customerClockTimer", {0, look.emojiHeight + kClockRise, 0},
                              "box", kClockSize, kBubble);
    // The fill faces the way the clock does; the clock is turned toward the player.
    GameObject& fill = Child(clock, "countDownTimer", {0, 0, kClockSize.z});
    Shape(fill, "countDownTimerBar", {}, "box",
          {kClockSize.x * 0.9f, kClockSize.y * 0.5f, kClockSize.z}, kClockFill);
    clock.SetActive(false);
    sm.customerClockTimer = clock;
    sm.countDownTimer = fill;
    sm.shoppingBagPosition.emplace_back(Child(root, "shoppingBagPosition", kBagHand));
    for (std::size_t k = 0; k < catalogue.cartTypes.size(); ++k)
        sm.cartSecondPosition.emplace_back(
            Child(root, "cartSecondPosition" + std::to_string(k + 1), kCartAside));
}

// The most products one customer buys: the bubble has a slot for each.
int MostProducts(const CartCatalogue& catalogue) {
    int most = 0;
    for (const CartType& type : catalogue.cartTypes) most = std::max(most, type.maxNumberOfItemsToPick);
    return most;
}

// A white card above the head with one slot per product it may list, each holding an icon
// whose model and colour the bubble sets for the product it shows.
void BuildOutOfStockBubble(GameObject& root, MovementSM& sm, const OutOfStockBubbleLayout& layout,
                           int slots) {
    const OutOfStockBubbleLayout::Size first =
        layout.sizes.empty() ? OutOfStockBubbleLayout::Size{20, 20} : layout.sizes.front();
    GameObject& bubble = Shape(root, "outOfStockItemsHud", {0, layout.height, 0}, "box",
                               {float(first.width) / 100, float(first.height) / 100, 0.02f}, kBubble);
    bubble.SetActive(false);
    sm.outOfStockItemsHud = bubble;
    for (const OutOfStockBubbleLayout::Size& size : layout.sizes)
        sm.hudDimention.push_back({size.width, size.height});
    sm.outOfStockIconSize = layout.iconSize;
    for (int k = 0; k < slots; ++k) {
        GameObject& slot = Child(bubble, "outOfStockSlot" + std::to_string(k), {});
        slot.SetActive(false);
        const float side = layout.iconSize * 2;
        GameObject& icon = Shape(slot, "outOfStockItemsIcon" + std::to_string(k), {}, "box",
                                 {side, side, side}, kBubble);
        icon.GetComponent<MeshRenderer>()->castShadow = false;
        sm.outOfStockItemsIcon.emplace_back(icon);
        sm.outOfStockItemsNameText.emplace_back();
    }
    bubble.GetComponent<MeshRenderer>()->castShadow = false;
}

// The colour of each type's carts in the row, so a customer's cart matches the one it took.
std::vector<Color> CartColors(const StoreLayout& layout) {
    std::vector<Color> colors;
    for (const auto& type : layout.cartRow.types)
        colors.push_back(type.models.empty() || !type.models.front().box.color
                             ? Color::White()
                             : *type.models.front().box.color);
    return colors;
}

// What the templates read, kept with them: they build customers long after the scene was made.
struct TemplateData {
    CustomerLookLayout look;
    NavigationLayout navigation;
    CartCatalogue catalogue;
    std::vector<Color> cartColors;  // by type, as the cart row shows them
};

// A capsule the size of the person, moved by its transform as the agent walks: the door's
// trigger reports the customer walking in and the player's sight ray finds it.
void BuildBody(GameObject& root, const CustomerLookLayout& look) {
    root.SetLayer(kCustomerLayer);
    root.AddComponent<Rigidbody>().SetKinematic(true);
    auto& capsule = root.AddComponent<CapsuleCollider>();
    capsule.radius = look.radius;
    capsule.height = std::max(look.height, look.radius * 2);
    capsule.center = {0, capsule.height / 2, 0};
}

// Customers' bodies push nothing: carts, counter products and the other customers stay where
// the game puts them, and agents keep to the paths navigation gives them.
void KeepCustomersFromPushing(World& world) {
    PhysicsWorld* physics = world.services().physics;
    if (!physics) return;
    for (std::uint32_t layer = 0; layer < physics_layers::kCount; ++layer)
        physics->SetLayersCollide(kCustomerLayer, layer, false);
}

void BuildCustomer(GameObject& root, const CustomerTemplateLayout& body, const TemplateData& data) {
    const CustomerLookLayout& look = data.look;
    const CartCatalogue& catalogue = data.catalogue;
    root.SetTag(std::string(StaticVariables::NPC));
    auto& model = root.AddComponent<MeshRenderer>();
    // Each customer's looks drawn from the game's random source.
    model.model = PersonModelName(root.world().random().Range(0, kPersonLooks));
    model.size = {look.radius * 2, look.height, look.radius * 2};
    model.color = body.color;
    HumanoidRig::Build(root, look.height);
    BuildBody(root, look);
    Animator& animator = root.AddComponent<Animator>(HumanoidController::Create());
    NavigationAgent& agent = root.AddComponent<NavigationAgent>();
    agent.params.radius = look.radius;
    agent.params.height = look.height;
    agent.params.speed = look.walkSpeed;
    agent.params.stoppingDistance = MovementSM::kStoppingDistance;
    RigControl& rig = root.AddComponent<RigControl>();
    rig.animator = animator;
    MovementSM& sm = root.AddComponent<MovementSM>();
    rig.movementSM = sm;
    sm.naveMeshAgent = agent;
    sm.customerAnimator = animator;
    sm.rigControl = rig;
    sm.AvoidancePredictionTime = data.navigation.avoidancePredictionTime;
    sm.PathfindingIterationsPerFrame = data.navigation.pathfindingIterationsPerFrame;

    const Color cartColor = look.cart.color.value_or(Color::White());
    for (std::size_t k = 0; k < catalogue.cartTypes.size(); ++k) {
        const Color typeColor = k < data.cartColors.size() ? data.cartColors[k] : cartColor;
        GameObject& cart = Shape(root, "cart" + std::to_string(k + 1), look.cart.position,
                                 CartModelName(static_cast<int>(k) + 1).c_str(), look.cart.size,
                                 typeColor);
        cart.SetActive(false);
        sm.carts.emplace_back(cart);
        sm.itemPositionsInsideCart.push_back(
            {Slots(cart, look.cart, catalogue.cartTypes[k].cartItemsCapacity)});
        // Type 1 has its own targets; every larger type uses the second set.
        if (k < 2) {
            RigControl::Carts targets;
            targets.idleCase_IKPoints.emplace_back(Child(cart, "idleHand", look.idleHand));
            targets.movingCase_IKPoints.emplace_back(Child(cart, "movingHand", look.movingHand));
            rig.carts.push_back(std::move(targets));
        }
    }

    const Vec3 above{0, look.emojiHeight, 0};
    GameObject& bubble = Shape(root, "cartWaitTimer", above, "box", {0.5f, 0.3f, 0.04f}, kBubble);
    bubble.SetActive(false);
    sm.cartWaitTimer = bubble;
    for (std::size_t k = 0; k < catalogue.cartTypes.size(); ++k) {
        GameObject& icon = Shape(bubble, "waitingCartsImage" + std::to_string(k), {0, 0, -0.03f},
                                 "cart", {kIconSize, kIconSize, kIconSize}, cartColor);
        icon.SetActive(false);
        sm.waitingCartsImage.emplace_back(icon);
    }
    const Vec3 emojiSize{kEmojiSize, kEmojiSize, kEmojiSize};
    GameObject& satisfied = Shape(root, "satisfied", above, "sphere", emojiSize, kSatisfied);
    GameObject& angry = Shape(root, "angryExpression", above, "sphere", emojiSize, kAngry);
    GameObject& unsatisfied =
        Shape(root, "Expression_Unsatisfactory", above, "sphere", emojiSize, kUnsatisfied);
    for (GameObject* emoji : {&satisfied, &angry, &unsatisfied}) emoji->SetActive(false);
    sm.expressionsAtCartAvailability.emplace_back(satisfied);
    sm.angryExpression = angry;
    sm.Expression_Unsatisfactory = unsatisfied;
    BuildCounterParts(root, sm, look, catalogue);
    BuildOutOfStockBubble(root, sm, look.outOfStockBubble, MostProducts(catalogue));
    sm.lookAtForMissingItems = Child(root, "lookAtForMissingItems", look.missingItemsLookAt);
    sm.followForMissingItems = Child(root, "followForMissingItems", look.missingItemsFollow);
    sm.lookAtForWaitingZoomCamera =
        Child(root, "lookAtForWaitingZoomCamera", look.waitingZoomLookAt);
    sm.followForWaitingZoomCamera =
        Child(root, "followForWaitingZoomCamera", look.waitingZoomFollow);
    sm.customer.isMale = body.male;
    sm.audioSource = root.AddComponent<AudioSource>();
    (body.male ? sm.waitingSoundClip_Male : sm.waitingSoundClip_Female) =
        body.male ? std::vector<std::string>{"CustomerWaitingMale1", "CustomerWaitingMale2"}
                  : std::vector<std::string>{"CustomerWaitingFemale1", "CustomerWaitingFemale2"};
    // Shown when generation sends it off.
    root.SetActive(false);
}

}  // namespace

std::vector<std::string> RegisterCustomerTemplates(World& world, const StoreLayout& layout,
                                                   const CartCatalogue& carts) {
    std::vector<std::string> names;
    KeepCustomersFromPushing(world);
    const auto data = std::make_shared<const TemplateData>(
        TemplateData{layout.customers.look, layout.navigation, carts, CartColors(layout)});
    const auto& templates = data->look.templates;
    for (std::size_t t = 0; t < templates.size(); ++t) {
        std::string name = "Customer " + std::to_string(t);
        world.RegisterTemplate(name, [body = templates[t], data](GameObject& root) {
            BuildCustomer(root, body, *data);
        });
        names.push_back(std::move(name));
    }
    return names;
}

}  // namespace sup
