/*
 * Turns the JSON root of a store layout into typed structs, one reader per section. A top-level
 * reader finds its section by key, hands back a default struct when it is absent, and otherwise
 * fills the fields through the shared LayoutFieldReader and the ContentReader inside it. The
 * customers section nests: ReadCustomerPoints calls ReadCustomerLook, which calls
 * ReadOutOfStockBubble. Problems are recorded in the reader, not in the returned struct, so a
 * struct alone does not tell whether its section was sound.
 */
#include "scenes/store/StoreLayoutSections.h"

namespace sup::layout_sections {

namespace {

constexpr FloatRange kPositive{0, 1000, true};
constexpr FloatRange kVoxel{0, 1, true};
constexpr FloatRange kBody{0, 5, true};
constexpr FloatRange kClimb{0, 2};
constexpr FloatRange kSlope{0, 90, true};

// A section object of the root; null (recorded) when absent.
const Json* Section(const Json& root, std::string_view key, LayoutFieldReader& in) {
    return in.content().Object(root, "", key);
}

}  // namespace

// Reads in two stages: the two run-time settings first, then the bake object. If only the bake
// object is missing, those settings are still returned and nav.bake keeps its defaults.
NavigationLayout ReadNavigation(const Json& root, LayoutFieldReader& in) {
    NavigationLayout nav;
    const Json* section = Section(root, "navigation", in);
    if (section == nullptr) return nav;
    ContentReader& c = in.content();
    const std::string path = "navigation";
    nav.avoidancePredictionTime = c.Float(*section, path, "avoidancePredictionTime", {0, 60, true});
    nav.pathfindingIterationsPerFrame =
        c.Int(*section, path, "pathfindingIterationsPerFrame", {1, 100000});
    const Json* bake = c.Object(*section, path, "bake");
    if (bake == nullptr) return nav;
    // The path serves for naming a field in a recorded problem; the lookup itself goes through the
    // bake object.
    const std::string bakePath = "navigation.bake";
    nav.bake.cellSize = c.Float(*bake, bakePath, "cellSize", kVoxel);
    nav.bake.cellHeight = c.Float(*bake, bakePath, "cellHeight", kVoxel);
    nav.bake.agentRadius = c.Float(*bake, bakePath, "agentRadius", kBody);
    nav.bake.agentHeight = c.Float(*bake, bakePath, "agentHeight", kBody);
    nav.bake.maxClimb = c.Float(*bake, bakePath, "maxClimb", kClimb);
    nav.bake.maxSlopeDegrees = c.Float(*bake, bakePath, "maxSlopeDegrees", kSlope);
    return nav;
}

BuildingLayout ReadBuilding(const Json& root, LayoutFieldReader& in) {
    BuildingLayout building;
    const Json* section = Section(root, "building", in);
    if (section == nullptr) return building;
    const std::string path = "building";
    building.floor = in.Box(*section, path, "floor");
    building.apron = in.Box(*section, path, "apron");
    // A building needs at least one wall; the walls keep their order, and StoreObstacles names
    // them by that index.
    building.walls = in.Boxes(*section, path, "walls", 1);
    // The ceiling and the sign are optional. Asking Find first means an absent one never reaches
    // in.Box and the member simply keeps its default.
    if (section->Find("ceiling")) building.ceiling = in.Box(*section, path, "ceiling");
    if (section->Find("sign")) building.sign = in.Box(*section, path, "sign");
    // The door comes last, so a missing door object costs only the trigger and the model; the
    // boxes read above are still returned.
    const Json* door = in.content().Object(*section, path, "door");
    if (door == nullptr) return building;
    building.door.trigger = in.Box(*door, "building.door", "trigger");
    building.door.model = in.Box(*door, "building.door", "model");
    return building;
}

LaptopLayout ReadLaptop(const Json& root, LayoutFieldReader& in) {
    LaptopLayout laptop;
    const Json* section = Section(root, "laptop", in);
    if (section == nullptr) return laptop;
    // Of these three boxes only the desk is listed by StoreObstacles, so moving it changes where
    // walkers can go, while the laptop and its area do not.
    laptop.desk = in.Box(*section, "laptop", "desk");
    laptop.laptop = in.Box(*section, "laptop", "laptop");
    laptop.area = in.Box(*section, "laptop", "area");
    return laptop;
}

// Two nested callbacks build the row: the outer one makes a cart type, the inner one appends
// models to it. Both append in file order, and that order carries meaning, because the built
// objects are indexed by cart type minus one: the first entry is type 1 at index 0.
CartRowLayout ReadCartRow(const Json& root, LayoutFieldReader& in) {
    CartRowLayout row;
    const Json* section = Section(root, "cartRow", in);
    if (section == nullptr) return row;
    const std::string path = "cartRow";
    // The lower and upper bounds are equal, so the list must hold exactly five types.
    in.Objects(*section, path, "types", 5, 5, [&](const Json& type, const std::string& typePath) {
        CartTypeLayout cart;
        in.Objects(type, typePath, "models", StoreLayout::kMinCartModelsPerType,
                   LayoutFieldReader::kAny, [&](const Json& model, const std::string& modelPath) {
                       // The box is assembled by hand because its position, size and colour sit
                       // directly in the model entry, next to dropInStart. No yaw is read here, so
                       // the box keeps the default one.
                       CartModelLayout m;
                       m.box.position = in.Vector(model, modelPath, "position");
                       m.box.size = in.Vector(model, modelPath, "size", kPositive);
                       // The colour is optional; when it is left out, the member keeps its
                       // default.
                       if (model.Find("color") != nullptr)
                           m.box.color = in.content().HexColor(model, modelPath, "color");
                       m.dropInStart = in.Vector(model, modelPath, "dropInStart");
                       cart.models.push_back(m);
                   });
        cart.cartPoint = in.Point(type, typePath, "cartPoint");
        // The cart is local to this call and not used again, so its list of models can be moved
        // instead of copied.
        row.types.push_back(std::move(cart));
    });
    // One box stands for the whole row. It is this footprint, not the single cart models, that
    // blocks walkers in StoreObstacles.
    row.footprint = in.Box(*section, path, "footprint");
    row.viewpoint = in.Point(*section, path, "viewpoint");
    row.lookAt = in.Vector(*section, path, "lookAt");
    return row;
}

CleanerLayout ReadCleaner(const Json& root, LayoutFieldReader& in) {
    CleanerLayout cleaner;
    const Json* section = Section(root, "cleaner", in);
    if (section == nullptr) return cleaner;
    const std::string path = "cleaner";
    ContentReader& c = in.content();
    // This is the spot under the figure, not its middle: StoreObstacles raises the blocking box by
    // half the height from here.
    cleaner.figure = in.Point(*section, path, "figure");
    cleaner.radius = c.Float(*section, path, "radius", {0, 1, true});
    cleaner.height = c.Float(*section, path, "height", {0, 3, true});
    // The height may not be less than the diameter. With a radius of 0.4, a height of 0.8 passes
    // and 0.7 is recorded as a problem. Reading goes on either way, so later fields are still
    // checked in the same run.
    if (cleaner.height < 2 * cleaner.radius)
        c.Fail(ContentReader::Field(path, "height"), "must be at least twice the radius");
    if (section->Find("color") != nullptr) cleaner.color = c.HexColor(*section, path, "color");
    cleaner.machine = in.Box(*section, path, "machine");
    cleaner.hireSign = in.Box(*section, path, "hireSign");
    // Exactly two hand points are required.
    cleaner.handPoints = in.Positions(*section, path, "handPoints", 2, 2);
    return cleaner;
}

// Takes the look object and its path instead of the root, because the bubble is nested inside it;
// the path is extended so that a problem names the field in full.
OutOfStockBubbleLayout ReadOutOfStockBubble(const Json& look, const std::string& lookPath,
                                            LayoutFieldReader& in) {
    OutOfStockBubbleLayout bubble;
    ContentReader& c = in.content();
    const Json* section = c.Object(look, lookPath, "outOfStockBubble");
    if (section == nullptr) return bubble;
    const std::string path = ContentReader::Field(lookPath, "outOfStockBubble");
    bubble.height = c.Float(*section, path, "height", {0, 5, true});
    bubble.iconSize = c.Float(*section, path, "iconSize", {0, 1, true});
    // At least one size is needed, with no upper limit on how many. Each is a pair of whole
    // numbers from 1 to 500, kept in file order.
    in.Objects(*section, path, "sizes", 1, LayoutFieldReader::kAny,
               [&](const Json& entry, const std::string& entryPath) {
                   OutOfStockBubbleLayout::Size size;
                   size.width = c.Int(entry, entryPath, "width", {1, 500});
                   size.height = c.Int(entry, entryPath, "height", {1, 500});
                   bubble.sizes.push_back(size);
               });
    return bubble;
}

// Works on the customers object that ReadCustomerPoints has already found. A missing look gives a
// default struct with no templates, which the caller's count check then passes over.
CustomerLookLayout ReadCustomerLook(const Json& customers, const std::string& customersPath,
                                    LayoutFieldReader& in) {
    CustomerLookLayout look;
    ContentReader& c = in.content();
    const Json* section = c.Object(customers, customersPath, "look");
    if (section == nullptr) return look;
    const std::string path = ContentReader::Field(customersPath, "look");
    in.Objects(*section, path, "templates", 2, LayoutFieldReader::kAny,
               [&](const Json& entry, const std::string& entryPath) {
                   CustomerTemplateLayout one;
                   // The template's own colour is not optional, so it is replaced only when a
                   // colour could be read. An entry with a bad colour is still appended, which
                   // keeps the number of templates equal to the number of entries for the count
                   // check in ReadCustomerPoints.
                   if (std::optional<Color> color = c.HexColor(entry, entryPath, "color"))
                       one.color = *color;
                   if (entry.Find("male") != nullptr) one.male = c.Bool(entry, entryPath, "male");
                   look.templates.push_back(one);
               });
    look.radius = c.Float(*section, path, "radius", {0, 1, true});
    look.height = c.Float(*section, path, "height", {0, 3, true});
    // The same rule as for the cleaner: a radius of 0.3 needs a height of 0.6 or more.
    if (look.height < 2 * look.radius)
        c.Fail(ContentReader::Field(path, "height"), "must be at least twice the radius");
    look.walkSpeed = c.Float(*section, path, "walkSpeed", {0, 10, true});
    look.cart = in.Box(*section, path, "cart");
    look.idleHand = in.Vector(*section, path, "idleHand");
    look.movingHand = in.Vector(*section, path, "movingHand");
    look.emojiHeight = c.Float(*section, path, "emojiHeight", {0, 5, true});
    look.outOfStockBubble = ReadOutOfStockBubble(*section, path, in);
    look.missingItemsLookAt = in.Vector(*section, path, "missingItemsLookAt");
    look.missingItemsFollow = in.Vector(*section, path, "missingItemsFollow");
    look.waitingZoomLookAt = in.Vector(*section, path, "waitingZoomLookAt");
    look.waitingZoomFollow = in.Vector(*section, path, "waitingZoomFollow");
    return look;
}

// Reads the places customers use and then their look. The two parts are tied together by index, so
// the reader ends with a check across both.
CustomerPointsLayout ReadCustomerPoints(const Json& root, LayoutFieldReader& in) {
    CustomerPointsLayout points;
    const Json* section = Section(root, "customers", in);
    if (section == nullptr) return points;
    const std::string path = "customers";
    points.spawnPoints = in.Points(*section, path, "spawnPoints", 1);
    // The same constant is passed as minimum and maximum, so the count must match it exactly,
    // whereas the queue positions below have only a minimum.
    points.avoidancePoints =
        in.Positions(*section, path, "avoidancePoints", StoreLayout::kAvoidancePointCount,
                     StoreLayout::kAvoidancePointCount);
    points.waitingPoints = in.Points(*section, path, "waitingPoints", 1);
    points.queuePositions =
        in.Points(*section, path, "queuePositions", StoreLayout::kMinQueuePositions);
    points.pointBeforeQueueTopPoint = in.Point(*section, path, "pointBeforeQueueTopPoint");
    points.exitPoint = in.Point(*section, path, "exitPoint");
    // Has to follow the spawn points and precede the check below, which compares both lists. Three
    // spawn points with four templates is a problem; an empty template list is skipped there,
    // since the minimum of two already covers it.
    points.look = ReadCustomerLook(*section, path, in);
    // A template starts at, and belongs under, the spawn point of its own index.
    if (!points.look.templates.empty() && points.look.templates.size() != points.spawnPoints.size())
        in.content().Fail(ContentReader::Field(path, "look.templates"),
                          "must have one template per spawn point (" +
                              std::to_string(points.spawnPoints.size()) + ")");
    return points;
}

// The three points carry a rotation as well as a position, so they also say which way the player
// faces; the eye height is a plain number up to 3.
PlayerPointsLayout ReadPlayerPoints(const Json& root, LayoutFieldReader& in) {
    PlayerPointsLayout player;
    const Json* section = Section(root, "player", in);
    if (section == nullptr) return player;
    const std::string path = "player";
    player.start = in.Point(*section, path, "start");
    player.scanning = in.Point(*section, path, "scanning");
    player.exitFromScanning = in.Point(*section, path, "exitFromScanning");
    player.eyeHeight = in.content().Float(*section, path, "eyeHeight", {0, 3, true});
    return player;
}

// Each camera is a stand, a target and a field of view, which StorePieces::Camera turns into an
// aimed object. Without the section, all six keep their defaults.
CamerasLayout ReadCameras(const Json& root, LayoutFieldReader& in) {
    CamerasLayout cameras;
    const Json* section = Section(root, "cameras", in);
    if (section == nullptr) return cameras;
    const std::string path = "cameras";
    cameras.counter = in.Camera(*section, path, "counter");
    cameras.laptopScreen = in.Camera(*section, path, "laptopScreen");
    cameras.missingItems = in.Camera(*section, path, "missingItems");
    cameras.cutscene = in.Camera(*section, path, "cutscene");
    cameras.customerZoom = in.Camera(*section, path, "customerZoom");
    cameras.items = in.Camera(*section, path, "items");
    return cameras;
}

}  // namespace sup::layout_sections
