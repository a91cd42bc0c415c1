#pragma once
// The store as data (data/store_layout.json): where the building, the shelves, the counter, the
// laptop, the cart row, the cleaner, every point customers and the player go to and every
// camera stand, plus the navigation settings. Metres, +Y up, +Z into the store from the door.

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/nav/NavBakeSettings.h"
#include "content/ContentError.h"

namespace sup {

// A place with a facing: rotation as Euler degrees (x pitch, y yaw, z roll).
struct LayoutPoint {
    Vec3 position;
    Vec3 rotation;
};

// A box by its centre and full size, turned about the vertical axis.
struct LayoutBox {
    Vec3 position;
    Vec3 size{1, 1, 1};
    float yaw = 0;
    std::optional<Color> color;  // only for what is drawn
};

struct LayoutCamera {
    Vec3 position;
    Vec3 lookAt;
    float fieldOfView = 60;
};

struct NavigationLayout {
    float avoidancePredictionTime = 2;
    int pathfindingIterationsPerFrame = 100;
    NavBakeSettings bake;
};

struct DoorLayout {
    LayoutBox trigger;  // "Door": just inside the entrance
    LayoutBox model;    // "SuperMarketDoor": the entrance frame
};

struct BuildingLayout {
    LayoutBox floor;
    LayoutBox apron;  // the pavement outside the entrance, where customers arrive and leave
    std::vector<LayoutBox> walls;
    DoorLayout door;
    std::optional<LayoutBox> ceiling;  // lit by its panels; without it the sky shows
    std::optional<LayoutBox> sign;     // the store's name over the entrance
};

// One shelf model; it drops in from dropInStart to its own position when bought.
struct ShelfModelLayout {
    LayoutBox box;
    Vec3 dropInStart;
    Vec3 dropInEnd() const { return box.position; }
};

// Where the stocking cutscene's goods start and land: line j starts at spawnOrigin + j *
// spawnStep and its unit k lands at slotOrigin + (j % columns) * columnStep + (j / columns) *
// levelStep + k * unitStep.
struct StockingLayout {
    Vec3 spawnOrigin;
    Vec3 spawnStep;
    Vec3 slotOrigin;
    Vec3 columnStep;
    Vec3 levelStep;
    Vec3 unitStep;
    int columns = 4;
    int unitsPerLine = 10;

    Vec3 SpawnPoint(int line) const;
    Vec3 Slot(int line, int unit) const;
};

struct ShelfLayout {
    int shelfId = 0;
    std::vector<ShelfModelLayout> models;  // 1 or 2
    LayoutBox ground;                      // "ShelfGround" zone in front of the shelf
    std::vector<LayoutPoint> standingPoints;
    std::vector<Vec3> appearancePoints;  // at least as many as standing points
    LayoutPoint viewpoint;               // the cutscene camera's stand for this shelf
    Vec3 lookAt;
    StockingLayout stocking;
};

// Product drag limits at the counter, in world coordinates.
struct DragBoundsLayout {
    float xMin = 0, xMax = 0, yMin = 0, yMax = 0, zMin = 0, zMax = 0;
    float newXMin = 0;  // replaces xMin once a product has entered the scanner
};

struct BagLayout {
    Vec3 spawn;
    Vec3 target;
    std::vector<Vec3> waypoints;
    std::vector<Vec3> insideSlots;
    Vec3 cartCenter;
};

struct CounterLayout {
    LayoutBox body;            // "CounterPlace"
    LayoutBox particleVolume;  // "CounterParticle": where the player stands to scan
    Vec3 particleMarker;
    LayoutBox scanMachineVolume;  // "ScanMachine"
    LayoutBox scanMachine;        // the scanner plate that flashes
    LayoutBox basketVolume;       // "Basket"
    LayoutBox basket;
    LayoutBox boundary;  // fence that keeps dropped products on the counter
    Vec3 itemsDropPosition;
    Vec3 centerPositionOfScanMachine;
    std::vector<Vec3> itemPositionsAtCounter;
    std::vector<std::vector<Vec3>> curvePositions;  // routes of 4 Bezier points each
    DragBoundsLayout dragBounds;
    BagLayout bag;
};

struct LaptopLayout {
    LayoutBox desk;
    LayoutBox laptop;  // "laptop"
    LayoutBox area;    // "laptopArea"
};

struct CartModelLayout {
    LayoutBox box;
    Vec3 dropInStart;
    Vec3 dropInEnd() const { return box.position; }
};

struct CartTypeLayout {
    std::vector<CartModelLayout> models;  // parked front to back, at least 5
    LayoutPoint cartPoint;                // where a customer of this type takes one
};

struct CartRowLayout {
    std::vector<CartTypeLayout> types;  // indexed by cart type - 1
    LayoutBox footprint;                // what the parked carts block for walkers
    LayoutPoint viewpoint;
    Vec3 lookAt;
};

struct CleanerLayout {
    LayoutPoint figure;  // "WasherMan"
    float radius = 0.3f;
    float height = 1.8f;
    std::optional<Color> color;
    LayoutBox machine;
    LayoutBox hireSign;
    std::vector<Vec3> handPoints;  // right hand first
};

// One customer template: its body colour and voice. The first is the game's very first customer.
struct CustomerTemplateLayout {
    Color color;
    bool male = false;  // a male voice, else a female one
};

// The bubble over a customer that misses products: its height above the feet, the side of one
// product's icon picture (metres; icons are drawn at twice it), and the card's size by how many
// products it lists (entry n - 1 for n; the last for more).
struct OutOfStockBubbleLayout {
    float height = 2.6f;
    float iconSize = 0.06f;
    struct Size {
        int width = 0;  // centimetres
        int height = 0;
    };
    std::vector<Size> sizes;
};

// What every customer template is made of: a walking body, the cart it carries in front of it
// (shown once it has taken a cart of its type) and where its right hand holds that cart.
struct CustomerLookLayout {
    std::vector<CustomerTemplateLayout> templates;  // at least 2
    float radius = 0.3f;
    float height = 1.8f;
    float walkSpeed = 1.4f;  // metres per second
    LayoutBox cart;          // in the body's space, facing its way
    Vec3 idleHand;           // right-hand target in the cart's space, standing
    Vec3 movingHand;         // and walking
    float emojiHeight = 2.3f;  // mood emoji and cart-wait bubble above the feet
    OutOfStockBubbleLayout outOfStockBubble;
    // What the missing-items camera aims at and stands at, in the body's space.
    Vec3 missingItemsLookAt;
    Vec3 missingItemsFollow;
    // What the tutorial's zoom on a waiting customer aims at and stands at, in the body's space.
    Vec3 waitingZoomLookAt;
    Vec3 waitingZoomFollow;
};

struct CustomerPointsLayout {
    std::vector<LayoutPoint> spawnPoints;
    std::vector<Vec3> avoidancePoints;  // exactly 3
    std::vector<LayoutPoint> waitingPoints;
    std::vector<LayoutPoint> queuePositions;  // head first
    LayoutPoint pointBeforeQueueTopPoint;
    LayoutPoint exitPoint;
    CustomerLookLayout look;
};

struct PlayerPointsLayout {
    LayoutPoint start;
    LayoutPoint scanning;
    LayoutPoint exitFromScanning;  // outside the "CounterParticle" volume
    float eyeHeight = 1.6f;
};

struct CamerasLayout {
    LayoutCamera counter;
    LayoutCamera laptopScreen;
    LayoutCamera missingItems;
    LayoutCamera cutscene;
    LayoutCamera customerZoom;
    LayoutCamera items;
};

struct StoreLayout {
    static constexpr const char* kFileName = "store_layout.json";
    static constexpr int kAvoidancePointCount = 3;
    static constexpr int kMinQueuePositions = 8;
    static constexpr int kMinCartModelsPerType = 5;

    NavigationLayout navigation;
    BuildingLayout building;
    std::vector<ShelfLayout> shelves;  // indexed by shelf id
    CounterLayout counter;
    LaptopLayout laptop;
    CartRowLayout cartRow;
    CleanerLayout cleaner;
    CustomerPointsLayout customers;
    PlayerPointsLayout player;
    CamerasLayout cameras;
};

struct StoreLayoutLoadResult {
    std::optional<StoreLayout> layout;  // set only when there is no error
    ContentErrors errors;

    explicit operator bool() const { return layout.has_value(); }
    std::string Message() const { return JoinMessages(errors); }
};

// Reads and validates store_layout.json of the data folder.
StoreLayoutLoadResult LoadStoreLayout(const std::string& dataDir);

class ContentReader;
class Json;
// Reads an already parsed layout; problems go to the reader's error list.
StoreLayout ReadStoreLayout(const Json& root, ContentReader& in);

}  // namespace sup
