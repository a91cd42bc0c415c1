/*
 * Builds the checkout counter and the row of shopping carts from their layouts. StorePieces
 * creates the objects, and the references to them go into store.counter and store.cartRow, which
 * is how other code finds them. The two builders are independent of each other. Several objects
 * are left switched off here, namely the basket's collider, the boundary walls and the carts, and
 * stay so until other code turns them on.
 */
#include <string>
#include <vector>

#include "common/StaticVariables.h"
#include "platform/scene/Collider.h"
#include "platform/scene/ParticleSystem.h"
#include "assets/models/StoreModels.h"
#include "scenes/store/StoreSectionBuilders.h"

namespace sup::store_sections {

namespace {

constexpr float kWallThickness = 0.04f;
const Color kCounterColor{0.55f, 0.43f, 0.39f, 1};
const Color kScannerIdle{0.72f, 0.11f, 0.11f, 1};
const Color kBasketColor{0.12f, 0.53f, 0.9f, 1};

// Four thin walls round a box's footprint and, when asked, a floor: a tray that holds what
// falls into it. The pieces are children of `parent`, placed in the box's turned frame.
void BuildTray(StorePieces& pieces, const LayoutBox& box, bool withFloor, bool visible,
               GameObject& parent) {
    const Quat turn = Quat::AngleAxis(box.yaw, Vec3::Up());
    // Each wall is centred on an edge of the footprint, so half its thickness reaches inwards on
    // either side: a box 0.5 wide leaves 0.5 - 0.04 = 0.46 of room between the left and right
    // walls.
    const float hx = box.size.x * 0.5f, hz = box.size.z * 0.5f;
    struct Piece {
        const char* name;
        Vec3 offset;
        Vec3 size;
    };
    // Offsets are from the box's centre along its own unturned axes; the yaw is applied to them
    // when the pieces are placed.
    std::vector<Piece> parts = {
        {"wallLeft", {-hx, 0, 0}, {kWallThickness, box.size.y, box.size.z}},
        {"wallRight", {hx, 0, 0}, {kWallThickness, box.size.y, box.size.z}},
        {"wallBack", {0, 0, -hz}, {box.size.x, box.size.y, kWallThickness}},
        {"wallFront", {0, 0, hz}, {box.size.x, box.size.y, kWallThickness}},
    };
    // Raised by half its thickness so that its underside is level with the bottom of the box: for
    // a height of 0.4 the floor's centre is at -0.2 + 0.02 = -0.18.
    if (withFloor)
        parts.push_back({"bottom",
                         {0, -box.size.y * 0.5f + kWallThickness * 0.5f, 0},
                         {box.size.x, kWallThickness, box.size.z}});
    for (const Piece& part : parts) {
        LayoutBox piece;
        // The offset has to be turned as well as the piece. With the yaw on the piece alone, the
        // walls of a turned box would no longer meet at the corners.
        piece.position = box.position + turn * part.offset;
        piece.size = part.size;
        piece.yaw = box.yaw;
        piece.color = box.color;
        if (visible) {
            pieces.Solid(part.name, piece, "box", kBasketColor, &parent);
        } else {
            // An unseen wall is a bare point with a collider. Point takes no rotation, so the turn
            // is set separately to line the collider up with the box.
            GameObject& wall = pieces.Point(part.name, piece.position, &parent);
            wall.transform().SetRotation(turn);
            wall.AddComponent<BoxCollider>().size = piece.size;
        }
    }
}

// Creates the marker points for the shopping bag: where it appears, where it goes, the way between
// and the slots for the items inside. Nothing visible is made here.
void BuildBag(StorePieces& pieces, const BagLayout& bag, CounterObjects& out) {
    out.shoppingBagSpawnPosition = pieces.Point("shoppingBagSpawnPosition", bag.spawn);
    out.shoppingBagTargetPosition = pieces.Point("shoppingBagTargetPosition", bag.target);
    out.shoppigBagWaypoints = pieces.Points("shoppigBagWaypoints", bag.waypoints);
    out.itemsInsideShoppingBagPositions =
        pieces.Points("itemsInsideShoppingBagPositions", bag.insideSlots);
    out.shoppingCartCenterPosition = pieces.Point("shoppingCartCenterPosition", bag.cartCenter);
}

}  // namespace

void BuildCounter(StorePieces& pieces, const CounterLayout& layout, StoreObjects& store) {
    CounterObjects& out = store.counter;
    GameObject& counter = pieces.Solid("counter", layout.body, "counter", kCounterColor);
    counter.SetTag(std::string(StaticVariables::CounterPlace));
    out.counter = counter;

    GameObject& volume = pieces.Volume("CounterParticle", StaticVariables::tagCounterParticle,
                                       layout.particleVolume);
    out.particleVolume = volume;
    // The marker is a child of the particle volume, so it moves and is switched on or off together
    // with it.
    GameObject& marker = pieces.Point("counterParticles", layout.particleMarker, &volume);
    auto& particles = marker.AddComponent<ParticleSystem>();
    particles.shapeRadius = 0.6f;
    out.counterParticles = particles;

    out.scanMachineVolume =
        pieces.Volume("ScanMachine", StaticVariables::ScanMachine, layout.scanMachineVolume);
    out.scanMachineCounter =
        pieces.Look("scanMachineCounter", layout.scanMachine, "scanner", kScannerIdle);

    // The parent point stays unturned at the tray's centre, because BuildTray already puts the yaw
    // into every piece; turning the parent too would risk applying it twice.
    GameObject& basket = pieces.Point("basket", layout.basket.position);
    BuildTray(pieces, layout.basket, true, true, basket);
    out.basket = basket;
    // The volume that detects items is separate from the visible tray. Volume has to put a
    // BoxCollider on the object, as the collider is switched off and stored right below.
    GameObject& basketVolume =
        pieces.Volume("Basket", StaticVariables::Basket, layout.basketVolume);
    // Opened by the checkout once a customer's products lie on the counter.
    auto* basketCollider = basketVolume.GetComponent<BoxCollider>();
    basketCollider->SetEnabled(false);
    out.basketVolume = basketVolume;
    out.basketCollider = basketCollider;

    // Four unseen walls without a floor. As they are children of this one object, activating or
    // deactivating it switches the whole boundary.
    GameObject& boundary = pieces.Point("counterPlaceBoundry", layout.boundary.position);
    BuildTray(pieces, layout.boundary, false, false, boundary);
    boundary.SetActive(false);
    out.counterPlaceBoundry = boundary;

    out.itemsDropPosition = pieces.Point("itemsDropPosition", layout.itemsDropPosition);
    out.centerPositionOfScanMachine =
        pieces.Point("centerPositionOfScanMachine", layout.centerPositionOfScanMachine);
    // These two parents start empty at the origin, so they add no offset of their own to the items
    // put under them.
    out.itemsParent = pieces.Point("itemsParent", Vec3{});
    out.itemsOfTopQueueCustomerParent = pieces.Point("itemsOfTopQueueCustomerParent", Vec3{});
    out.itemPositionsAtCounter =
        pieces.Points("itemPositionsAtCounter", layout.itemPositionsAtCounter);
    // One entry per route in layout order, so curvePositions[r] always belongs to route r of the
    // layout.
    for (std::size_t r = 0; r < layout.curvePositions.size(); ++r)
        out.curvePositions.push_back(
            pieces.Points(StorePieces::Indexed("curvePositions", r), layout.curvePositions[r]));
    BuildBag(pieces, layout.bag, out);
}

void BuildCartRow(StorePieces& pieces, const CartRowLayout& layout, StoreObjects& store) {
    CartRowObjects& out = store.cartRow;
    const Color kCartColor{0.75f, 0.75f, 0.78f, 1};
    for (std::size_t t = 0; t < layout.types.size(); ++t) {
        const std::string name = StorePieces::Indexed("cartModels", t);
        ObjectRefs models;
        for (std::size_t j = 0; j < layout.types[t].models.size(); ++j) {
            // Types are counted from 0 here but from 1 in the model names, so the type at index 0
            // asks for cart model 1.
            GameObject& cart = pieces.Solid(StorePieces::Indexed(name, j),
                                            layout.types[t].models[j].box,
                                            CartModelName(static_cast<int>(t) + 1), kCartColor);
            // The cart inventory shows the owned carts once the save is read.
            cart.SetActive(false);
            models.emplace_back(cart);
        }
        // The model list and the cart point are added in the same pass, which keeps both tables on
        // the same index t. A type without models still adds an empty list, so the later types do
        // not shift.
        out.cartModels.push_back(std::move(models));
        out.cartPoints.emplace_back(
            pieces.Point(StorePieces::Indexed("cartPoints", t), layout.types[t].cartPoint));
    }
    out.viewpoint = pieces.Point("cartViewpoint", layout.viewpoint);
    out.lookAtCartPoint = pieces.Point("lookAtCartPoint", layout.lookAt);
}

}  // namespace sup::store_sections
