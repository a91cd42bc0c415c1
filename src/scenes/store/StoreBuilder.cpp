/*
 * Assembles the whole store in a world from its layout. BuildStore opens a batch, makes the root
 * object and passes one StorePieces helper through the section builders, each of which creates its
 * objects and stores references to those needed later in the shared StoreObjects. Shelves,
 * counter, cart row and lighting are built by functions of store_sections, the rest by the helpers
 * here. The object names and tags are part of the result, so changing one can affect code that
 * searches for it.
 */
#include "scenes/store/StoreBuilder.h"

#include <string>

#include "common/StaticVariables.h"
#include "platform/core/World.h"
#include "platform/scene/Collider.h"
#include "platform/scene/MeshRenderer.h"
#include "platform/scene/OutlineHighlight.h"
#include "platform/scene/ParticleSystem.h"
#include "scenes/store/StorePieces.h"
#include "scenes/store/StoreSectionBuilders.h"

namespace sup {

namespace {

// Some colours serve two pieces: kFloor also paints the apron, kWall the ceiling and kDoor the
// store sign.
const Color kFloor{0.85f, 0.83f, 0.78f, 1};
const Color kWall{0.95f, 0.93f, 0.89f, 1};
const Color kDoor{0.18f, 0.49f, 0.2f, 1};
const Color kDesk{0.43f, 0.3f, 0.25f, 1};
const Color kLaptop{0.22f, 0.28f, 0.31f, 1};
const Color kCleaner{0.0f, 0.54f, 0.48f, 1};
const Color kMachine{0.99f, 0.85f, 0.21f, 1};
const Color kSign{1, 1, 1, 1};

void BuildBuilding(StorePieces& pieces, const BuildingLayout& building, StoreObjects& out) {
    pieces.Solid("floor", building.floor, "floor", kFloor);
    pieces.Solid("apron", building.apron, "apron", kFloor);
    for (std::size_t i = 0; i < building.walls.size(); ++i)
        pieces.Solid(StorePieces::Indexed("walls", i), building.walls[i], "wall", kWall);
    // Ceiling and sign are optional in the layout; a store without them simply gets no such
    // object.
    if (building.ceiling) pieces.Look("ceiling", *building.ceiling, "ceiling", kWall);
    if (building.sign) pieces.Look("storeSign", *building.sign, "storeSign", kDoor);
    store_sections::BuildLighting(pieces, building);
    // The entrance is two objects with different tags: the trigger volume just inside, and the
    // visible frame. They are kept in separate fields of the result.
    out.door = pieces.Volume("Door", StaticVariables::door, building.door.trigger);
    GameObject& door = pieces.Solid("SuperMarketDoor", building.door.model, "entrance", kDoor);
    door.SetTag(std::string(StaticVariables::SuperMarketDoor));
    out.superMarketDoor = door;
}

void BuildLaptop(StorePieces& pieces, const LaptopLayout& layout, StoreObjects& out) {
    pieces.Solid("laptopDesk", layout.desk, "desk", kDesk);
    GameObject& laptop = pieces.Solid("laptop", layout.laptop, "laptop", kLaptop);
    laptop.SetTag(std::string(StaticVariables::laptop));
    auto& outline = laptop.AddComponent<OutlineHighlight>();
    // The highlight starts switched off; the reference stored in laptopOutline lets later code
    // switch it on without searching for the component.
    outline.SetEnabled(false);
    out.laptop = laptop;
    out.laptopOutline = outline;
    out.laptopArea = pieces.Volume("laptopArea", StaticVariables::laptopArea, layout.area);
}

// The figure is made as a bare point, then given its tag, look and collider by hand, because its
// size comes from a radius and a height and not from a layout box.
void BuildCleaner(StorePieces& pieces, const CleanerLayout& layout, StoreObjects& out) {
    GameObject& figure = pieces.Point("WasherMan", layout.figure);
    figure.SetTag(std::string(StaticVariables::washerMan));
    auto& look = figure.AddComponent<MeshRenderer>();
    look.model = "customer";
    // Width and depth are the diameter: radius 0.3 and height 1.8 give a look of 0.6 by 1.8 by
    // 0.6, matching the capsule below.
    look.size = {layout.radius * 2, layout.height, layout.radius * 2};
    look.color = layout.color.value_or(kCleaner);
    // The body stands on the figure's feet, like a walker's capsule.
    auto& body = figure.AddComponent<CapsuleCollider>();
    body.radius = layout.radius;
    body.height = layout.height;
    // Raised by half the height: at 1.8 the centre is at 0.9 and the capsule reaches from 0 to 1.8
    // above the feet.
    body.center = {0, layout.height * 0.5f, 0};
    out.washerMan = figure;
    pieces.Solid("washerManMachine", layout.machine, "box", kMachine);
    out.washerManHireSign = pieces.Look("washerManHireSign", layout.hireSign, "box", kSign);
    // The points keep the layout's order, in which the right hand comes first.
    out.washerManHandPoints = pieces.Points("washerManHandPoints", layout.handPoints);
}

// List order carries over to the results, which matters for queuePositions, where the first entry
// is the head of the queue.
void BuildCustomerPoints(StorePieces& pieces, const CustomerPointsLayout& layout,
                         StoreObjects& out) {
    out.customerSpawnPositions = pieces.Points("customerSpawnPositions", layout.spawnPoints);
    out.avoidancePoints = pieces.Points("avoidancePoints", layout.avoidancePoints);
    out.waitingPoints = pieces.Points("waitingPoints", layout.waitingPoints);
    out.queuePositions = pieces.Points("queuePositions", layout.queuePositions);
    out.pointBeforeQueueTopPoint =
        pieces.Point("pointBeforeQueueTopPoint", layout.pointBeforeQueueTopPoint);
    out.customerGoBackPosition = pieces.Point("customerGoBackPosition", layout.exitPoint);
}

void BuildPlayerPoints(StorePieces& pieces, const PlayerPointsLayout& layout, StoreObjects& out) {
    out.playerStartPosition = pieces.Point("playerStartPosition", layout.start);
    out.playerPositionForScanning = pieces.Point("playerPositionForScanning", layout.scanning);
    out.playerPositionAtExitFromScanningView =
        pieces.Point("playerPositionAtExitFromScanningView", layout.exitFromScanning);
    // Works on a copy of the start point, so the camera point shares its place and facing and
    // differs only in height: a start at y 0 with eye height 1.6 puts it at y 1.6.
    LayoutPoint head = layout.start;
    head.position.y += layout.eyeHeight;
    out.cameras.playerCameraPoint = pieces.Point("playerCameraPoint", head);
}

// Adds to the same StoreCameras in which BuildPlayerPoints stores playerCameraPoint, so both must
// run to fill it.
void BuildCameras(StorePieces& pieces, const CamerasLayout& layout, StoreCameras& out) {
    out.counter = pieces.Camera("counterVirtualCamera", layout.counter);
    out.laptopScreen = pieces.Camera("laptopScreenVirtualCamera", layout.laptopScreen);
    out.missingItems = pieces.Camera("missingItemsVirtualCamera", layout.missingItems);
    out.cutscene = pieces.Camera("cutSceneCamera", layout.cutscene);
    out.customerZoom = pieces.Camera("customerZoomVirtualCamera", layout.customerZoom);
    // The items view is a plain point, not a virtual camera. A LayoutPoint holds its facing as
    // Euler degrees, so the direction from position to lookAt is first turned into a rotation and
    // then into angles.
    LayoutPoint items;
    items.position = layout.items.position;
    items.rotation = Quat::LookRotation(layout.items.lookAt - layout.items.position).EulerAngles();
    out.itemsCameraPosition = pieces.Point("itemsCameraPosition", items);
}

}  // namespace

// Every section has to be built between BeginBatch and EndBatch; a return added in between would
// leave the batch open. The result refers to objects created in the given world.
StoreObjects BuildStore(World& world, const StoreLayout& layout, const GameContent& content) {
    // Creation steps wait for the batch's end, when every object has its settings and place.
    world.BeginBatch();
    StoreObjects out;
    GameObject& root = world.CreateObject("Store");
    out.root = root;
    // Needs the root first, since the pieces are created under it.
    StorePieces pieces(world, root);
    BuildBuilding(pieces, layout.building, out);
    store_sections::BuildShelves(pieces, layout, content.catalogue, out);
    store_sections::BuildCounter(pieces, layout.counter, out);
    BuildLaptop(pieces, layout.laptop, out);
    store_sections::BuildCartRow(pieces, layout.cartRow, out);
    BuildCleaner(pieces, layout.cleaner, out);
    BuildCustomerPoints(pieces, layout.customers, out);
    BuildPlayerPoints(pieces, layout.player, out);
    BuildCameras(pieces, layout.cameras, out.cameras);
    world.EndBatch();
    return out;
}

}  // namespace sup
